#pragma once
// A ladder from fed to dead, one step per hungry dusk.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class Hunger : std::int32_t {
    WellFed = 0,
    LittleHungry = 1,
    HasNotEatenInDays = 2,
    Starving = 3,
    Dead = 4,
};

template <>
struct EnumTraits<Hunger> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 5> kNames{
        "WellFed", "LittleHungry", "HasNotEatenInDays", "Starving", "Dead"};
};

}  // namespace game
