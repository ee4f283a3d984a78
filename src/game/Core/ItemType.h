#pragma once
// The kind of an item; a job accepts items of one kind in each slot it uses.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class ItemType : std::int32_t {
    Torch = 0,
    Cart = 1,
    Bag = 2,
    RangedWeapon = 3,
    MeleeWeapons = 4,
    Farming = 5,
    Shield = 6,
    Armor = 7,
    WoodChopping = 8,
    Mining = 9,
    Ship = 10,
};

template <>
struct EnumTraits<ItemType> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 11> kNames{
        "Torch", "Cart", "Bag", "RangedWeapon", "MeleeWeapons", "Farming", "Shield", "Armor",
        "WoodChopping", "Mining", "Ship"};
};

}  // namespace game
