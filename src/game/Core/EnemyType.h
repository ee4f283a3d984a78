#pragma once
// The kinds of night monsters.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class EnemyType : std::int32_t {
    Wolf = 0,
    Chupacabra = 1,
    Spider = 2,
    Tribe = 3,
};

template <>
struct EnumTraits<EnemyType> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 4> kNames{
        "Wolf", "Chupacabra", "Spider", "Tribe"};
};

}  // namespace game
