/*
 * Checks a cost against the scene's ResourceManager and takes it from there. Without a manager
 * both methods refuse with a warning, except that IsAffordable accepts a count outside 1 to 3
 * before it looks for the stock.
 */
#include "game/World/CostRules.h"

#include "engine/Core/Log.h"
#include "game/World/ResourceManager.h"

namespace game {

bool CostRules::IsAffordable(int numberOfResourcesRequired, const std::array<ResourceCost, 3>& pairs) {
    if (numberOfResourcesRequired < 1 || numberOfResourcesRequired > 3) return true;
    const ResourceManager* resources = ResourceManager::GetInstance();
    if (resources == nullptr) {
        engine::Log::Warning("no resource stock in the scene; nothing is affordable");
        return false;
    }
    for (int i = 0; i < numberOfResourcesRequired; ++i) {
        const ResourceCost& pair = pairs[static_cast<std::size_t>(i)];
        if (resources->GetResourceQuantity(pair.resource) < pair.quantity) return false;
    }
    return true;
}

bool CostRules::Pay(const std::array<ResourceCost, 3>& pairs, engine::Vector3 where) {
    ResourceManager* resources = ResourceManager::GetInstance();
    if (resources == nullptr) {
        engine::Log::Warning("no resource stock in the scene; nothing can be paid");
        return false;
    }
    for (const ResourceCost& pair : pairs) {
        // With 5 asked for and 3 taken, 3 < 5 ends the payment here, and the pairs that follow are
        // not touched.
        if (resources->RemoveResource(pair.resource, pair.quantity, where) < pair.quantity) return false;
    }
    return true;
}

}  // namespace game
