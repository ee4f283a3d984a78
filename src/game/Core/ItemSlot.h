#pragma once
// Where an actor carries an item: the weapon or tool, the shield, the cart or bag
// (which sets the carry capacity) and the body armour.
// The values are stored in saves: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Core/EnumNames.h"

namespace game {

enum class ItemSlot : std::int32_t {
    RightHand = 0,
    LeftHand = 1,
    CarryItem = 2,
    Armor = 3,
};

template <>
struct EnumTraits<ItemSlot> {
    static constexpr std::int32_t kFirstValue = 0;
    static constexpr std::array<std::string_view, 4> kNames{
        "RightHand", "LeftHand", "CarryItem", "Armor"};
};

}  // namespace game
