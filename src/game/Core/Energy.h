#pragma once
// A ladder from rested to exhausted, one step per phase spent awake.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class Energy : std::int32_t {
    WellRested = 0,
    LittleTired = 1,
    Tired = 2,
    VeryTired = 3,
    Exhausted = 4,
};

template <>
struct EnumTraits<Energy> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 5> kNames{
        "WellRested", "LittleTired", "Tired", "VeryTired", "Exhausted"};
};

}  // namespace game
