#pragma once
// The cost rule shared by buildings and items: the first N resource pairs must
// each be covered by the stock (N of 1, 2 or 3; any other N is affordable),
// and paying takes all three pairs in order, stopping at the first one that
// could not be taken in full.

#include <array>

#include "engine/Core/Math.h"
#include "game/Core/ResourceCost.h"

namespace game {

class CostRules {
public:
    static bool IsAffordable(int numberOfResourcesRequired, const std::array<ResourceCost, 3>& pairs);
    static bool Pay(const std::array<ResourceCost, 3>& pairs, engine::Vector3 where);
};

}  // namespace game
