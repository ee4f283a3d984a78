#pragma once
// The four areas of the village strip: the starting area around the Hearthglow
// and the three that are unlocked in play.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class GameArea : std::int32_t {
    Shelter = 0,
    Cave = 1,
    River = 2,
    Temple = 3,
};

template <>
struct EnumTraits<GameArea> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 4> kNames{
        "Shelter", "Cave", "River", "Temple"};
};

}  // namespace game
