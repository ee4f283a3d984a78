#pragma once
// One building's construction data, authored in data/buildings.json. The first
// numberOfResourcesRequired resource pairs decide affordability (1 to 3; any
// other count is always affordable); all three pairs are paid.

#include <array>

#include "game/Core/Building.h"
#include "game/Core/GameArea.h"
#include "game/Core/ResourceCost.h"

namespace game {

struct Buildings {
    int numberOfResourcesRequired = 0;
    Resource buildingResource1 = Resource::Wood;
    int quantity1 = 0;
    Resource buildingResource2 = Resource::Wood;
    int quantity2 = 0;
    Resource buildingResource3 = Resource::Wood;
    int quantity3 = 0;
    bool isAnotherBuildingARequirement = false;
    Building requiredBuilding = Building::Hearthglow;
    GameArea buildingArea = GameArea::Shelter;
    // Kept in the record for the content; no rule reads or changes it.
    int numberOfCurrentWorkers = 0;

    // The three pairs of the cost, in order.
    std::array<ResourceCost, 3> Cost() const {
        return {{{buildingResource1, quantity1}, {buildingResource2, quantity2}, {buildingResource3, quantity3}}};
    }
};

}  // namespace game
