#pragma once
// The resources of the settlement's stock.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class Resource : std::int32_t {
    Wood = 0,
    Food = 1,
    Iron = 2,
    Steel = 3,
    SunStone = 4,
    MeteorShards = 5,
    Gems = 6,
    Herbs = 7,
    Skin = 8,
    Leather = 9,
    Coal = 10,
    AncientText = 11,
};

template <>
struct EnumTraits<Resource> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 12> kNames{
        "Wood", "Food", "Iron", "Steel", "SunStone", "MeteorShards", "Gems", "Herbs", "Skin",
        "Leather", "Coal", "AncientText"};
};

}  // namespace game
