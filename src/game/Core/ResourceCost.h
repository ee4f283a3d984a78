#pragma once
// One pair of a cost: a resource and how much of it. The construction and
// crafting records carry three such pairs (Buildings::Cost, Items::Cost).

#include "game/Core/Resource.h"

namespace game {

struct ResourceCost {
    Resource resource;
    int quantity;
};

}  // namespace game
