#pragma once
// One item's crafting and use data, authored in data/items.json. The item can
// be crafted once its requiredBuilding stands. effectiveness is the damage of
// a right-hand weapon or the carry capacity of a carry item; other slots keep
// it without a rule that reads it.

#include <string>

#include "game/Core/Building.h"
#include "game/Core/ItemSlot.h"
#include "game/Core/ItemType.h"
#include "game/Core/Resource.h"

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
};

}  // namespace game
