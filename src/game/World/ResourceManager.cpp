#include "game/World/ResourceManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/World/BuildingClick.h"
#include "game/Core/FloatingTextNotice.h"
#include "game/World/BuildingsManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

float Distance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

void CollectTrees(const engine::GameObject& object, std::vector<engine::GameObject*>& trees) {
    if (object.CompareTag("Tree")) trees.push_back(const_cast<engine::GameObject*>(&object));
    for (const engine::GameObject* child : object.children()) CollectTrees(*child, trees);
}

}  // namespace

void ResourceManager::Awake() {
    mInstance = this;
    forest.clear();
    for (const engine::GameObject* root : scene().roots()) CollectTrees(*root, forest);
}

void ResourceManager::OnDestroy() {
    if (mInstance != this) return;
    mInstance = nullptr;
    forest.clear();  // the trees go with the scene
}

void ResourceManager::AddResource(Resource resourceType, int quantity, engine::Vector3 positionAtAdded) {
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("no game is being played; ", quantity, " ", EnumName(resourceType), " not added");
        return;
    }
    if (quantity < 0) {
        engine::Log::Warning("cannot add ", quantity, " ", EnumName(resourceType), ": amounts are never negative");
        return;
    }
    At(slot->hasResourceBeenDiscovered, resourceType) = true;
    int& stock = At(slot->resourceQuantity, resourceType);
    // The stock saturates rather than wrapping round.
    stock = quantity > INT32_MAX - stock ? INT32_MAX : stock + quantity;
    ShowChange(resourceType, "+", quantity, positionAtAdded);
    OnUpdateResource.Raise();
}

int ResourceManager::RemoveResource(Resource resourceType, int qunatity, engine::Vector3 positionAtAdded) {
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("no game is being played; no ", EnumName(resourceType), " to remove");
        return 0;
    }
    int& stock = At(slot->resourceQuantity, resourceType);
    const int removed = stock < qunatity ? stock : std::max(qunatity, 0);
    stock -= removed;
    ShowChange(resourceType, "-", removed, positionAtAdded);
    OnUpdateResource.Raise();
    return removed;
}

int ResourceManager::GetResourceQuantity(Resource type) const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot ? At(slot->resourceQuantity, type) : 0;
}

bool ResourceManager::GetResourceAccess(Resource type) const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot != nullptr && At(slot->hasResourceBeenDiscovered, type);
}

void ResourceManager::ShowChange(Resource type, const char* sign, int quantity, engine::Vector3 where) const {
    if (floatingText == nullptr) return;
    floatingText->ShowResourceChange(type, sign, quantity, where);
}

engine::GameObject* ResourceManager::GetRandomTree() const {
    if (forest.empty()) {
        engine::Log::Warning("there are no trees in the forest");
        return nullptr;
    }
    return forest[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(forest.size())))];
}

BuildingClick* ResourceManager::GetShelter(engine::Vector3 actor) const {
    std::vector<BuildingClick*> candidates;
    if (shelterPos != nullptr) candidates.push_back(shelterPos);
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    BuildingsManager* buildings = BuildingsManager::GetInstance();
    for (Building hut : {Building::HutByTheWoods, Building::HutByTheRiver, Building::HutByTheTemple}) {
        if (slot == nullptr || buildings == nullptr || !At(slot->isBuilt, hut)) continue;
        if (BuildingClick* found = buildings->GetBuilding(hut)) candidates.push_back(found);
    }
    BuildingClick* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (BuildingClick* candidate : candidates) {
        const float distance = Distance(actor, candidate->transform().position());
        // Strictly nearer only: on a tie the earlier candidate stays.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) engine::Log::Warning("there is no shelter in the village");
    return nearest;
}

}  // namespace game
