#pragma once
// One item's crafting and use data, authored in data/items.json. The item can
// be crafted once its requiredBuilding stands. effectiveness is the damage of
// a right-hand weapon or the carry capacity of a carry item; other slots keep
// it without a rule that reads it.

#include <array>
#include <string>

#include "game/Core/Building.h"
#include "game/Core/ItemSlot.h"
#include "game/Core/ItemType.h"
#include "game/Core/ResourceCost.h"

namespace game {

struct Items {
    int numberOfResourcesRequired = 0;
    Resource craftingResource1 = Resource::Wood;
    int quantity1 = 0;
    Resource craftingResource2 = Resource::Wood;
    int quantity2 = 0;
    Resource craftingResource3 = Resource::Wood;
    int quantity3 = 0;
    Building requiredBuilding = Building::Hearthglow;
    float craftBaseDuration = 0.0f;
    ItemType myType = ItemType::Torch;
    bool hasSecondaryType = false;
    ItemType mySecondaryType = ItemType::Torch;
    int effectiveness = 0;
    ItemSlot slotTaken = ItemSlot::RightHand;
    std::string iconSprite;  // picture asset path

    // The three pairs of the cost, in order.
    std::array<ResourceCost, 3> Cost() const {
        return {{{craftingResource1, quantity1}, {craftingResource2, quantity2}, {craftingResource3, quantity3}}};
    }
};

}  // namespace game
