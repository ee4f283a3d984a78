#pragma once
// The items that can be crafted, carried and given to workers.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class Item : std::int32_t {
    Torch = 0,
    Cart = 1,
    LeatherBag = 2,
    HuntingBow = 3,
    FlamingSword = 4,
    SteelSword = 5,
    WoodenSpear = 6,
    Sickle = 7,
    Shield = 8,
    IronArmor = 9,
    SteelArmor = 10,
    IronAxe = 11,
    Pickaxe = 12,
    WoodenShip = 13,
};

template <>
struct EnumTraits<Item> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 14> kNames{
        "Torch", "Cart", "LeatherBag", "HuntingBow", "FlamingSword", "SteelSword", "WoodenSpear",
        "Sickle", "Shield", "IronArmor", "SteelArmor", "IronAxe", "Pickaxe", "WoodenShip"};
};

}  // namespace game
