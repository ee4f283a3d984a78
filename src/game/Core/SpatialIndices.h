#pragma once
// Where an area lies relative to the starting area. Left is -1: the only
// negative enumeration value of the game, stored and compared as such.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class SpatialIndices : std::int32_t {
    Left = -1,
    Center = 0,
    Right = 1,
    FarRight = 2,
};

template <>
struct EnumTraits<SpatialIndices> {
    static constexpr std::int32_t kFirstValue = -1;
    static constexpr std::array<std::string_view, 4> kNames{
        "Left", "Center", "Right", "FarRight"};
};

}  // namespace game
