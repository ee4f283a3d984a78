#include "game/World/JobManager.h"

#include "engine/Core/Log.h"
#include "game/World/ItemsManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

bool IsBuilt(Building building) {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot != nullptr && At(slot->isBuilt, building);
}

}  // namespace

void JobManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

bool JobManager::CanAssignJob(Job currentJob, Job newJob) const {
    const JobData& job = Data(newJob);
    if (newJob == currentJob) return false;
    if (!IsBuilt(job.requiredBuilding)) return false;
    if (job.requiresItem == JobRequirement::Resource) {
        const ResourceManager* resources = ResourceManager::GetInstance();
        if (resources == nullptr || !resources->GetResourceAccess(job.requiredResource)) return false;
    }
    // An upgrade path: the workers of upgradeFrom may always move up.
    if (currentJob != Job::Wanderer && currentJob == job.upgradeFrom) return true;
    return job.upgradeFrom == Job::Wanderer && newJob != Job::Wanderer;
}

bool JobManager::HasItemToAssignJob(Job type) const {
    const JobData& job = Data(type);
    switch (job.requiresItem) {
        case JobRequirement::Item: {
            const ItemsManager* items = ItemsManager::GetInstance();
            return items != nullptr && items->GetQuantity(job.requiredItem) > 0;
        }
        case JobRequirement::Resource: {
            const ResourceManager* resources = ResourceManager::GetInstance();
            return resources != nullptr && resources->GetResourceQuantity(job.requiredResource) > 0;
        }
        case JobRequirement::None:
            break;
    }
    return true;
}

bool JobManager::CanAcceptItemInSlot(Job type, ItemSlot slot) const {
    const JobData& job = Data(type);
    switch (slot) {
        case ItemSlot::RightHand: return job.hasRightHandItem;
        case ItemSlot::LeftHand: return job.hasLeftHandItem;
        case ItemSlot::CarryItem: return job.hasCarryItem;
        case ItemSlot::Armor: return job.hasArmorItem;
    }
    return false;
}

ItemType JobManager::GetSlotItemType(Job type, ItemSlot slot) const {
    const JobData& job = Data(type);
    switch (slot) {
        case ItemSlot::RightHand: return job.rightHandItem;
        case ItemSlot::LeftHand: return job.leftHandItem;
        case ItemSlot::CarryItem: return job.carryItem;
        case ItemSlot::Armor: return job.armorItem;
    }
    return job.rightHandItem;
}

bool JobManager::CanAcceptItem(Job job, Item item, ItemSlot slot) const {
    if (!CanAcceptItemInSlot(job, slot)) return false;
    const ItemsManager* items = ItemsManager::GetInstance();
    if (items == nullptr) {
        engine::Log::Warning("no item table in the scene; ", EnumName(item), " is not accepted");
        return false;
    }
    return items->IsOfType(item, GetSlotItemType(job, slot));
}

}  // namespace game
