/*
 * Decides whether a building may be started, takes its cost, and spreads the news when it is
 * finished. The questions are answered from BuildingsData together with the save slot's isBuilt
 * flags, and BuildComplete is what sets such a flag. The building object, panels, messages, tasks
 * and music are looked up at the moment they are needed, and the work goes on without those that
 * are not found.
 */
#include "game/World/BuildingsManager.h"

#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Services/Analytics.h"
#include "game/Core/MusicNotice.h"
#include "game/Core/BuildingBuiltNotice.h"
#include "game/Core/ConstructionNotice.h"
#include "game/World/BuildingClick.h"
#include "game/Core/MessageNotice.h"
#include "game/Core/TaskNotice.h"
#include "game/Core/MessageNames.h"
#include "game/World/CostRules.h"
#include "game/World/GameAreas.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

// The three huts share one message, and Shelter has none. The return after the switch covers a
// value outside the listed members.
std::optional<MessageNames> CompletionMessage(Building type) {
    switch (type) {
        case Building::Hearthglow: return MessageNames::HearthglowBuilt;
        case Building::Farm: return MessageNames::FarmBuilt;
        case Building::Pasture: return MessageNames::PastureBuilt;
        case Building::Tannery: return MessageNames::TanneryBuilt;
        case Building::IronMine: return MessageNames::IronMineBuilt;
        case Building::Forge: return MessageNames::ForgeBuilt;
        case Building::CoalMine: return MessageNames::CoalMineBuilt;
        case Building::Steelworks: return MessageNames::SteelworksBuilt;
        case Building::Shipyard: return MessageNames::ShipyardBuilt;
        case Building::Workshop: return MessageNames::CarpernterBuilt;
        case Building::AlchemistsCauldron: return MessageNames::CauldronBuilt;
        case Building::SolarForge: return MessageNames::SolarForgeBuilt;
        case Building::HutByTheTemple:
        case Building::HutByTheWoods:
        case Building::HutByTheRiver: return MessageNames::HutBuilt;
        case Building::WoodenBridge: return MessageNames::BridgeBuilt;
        case Building::Shelter: return std::nullopt;
        case Building::RestoreTemple: return MessageNames::TempleRestored;
    }
    return std::nullopt;
}

void OfferTask(Tasks task) {
    // Without a task panel the offer is only logged; it is not kept for later.
    if (TaskNotice* tasks = TaskNotice::Find("BuildingsManager")) {
        tasks->MakeTaskAvailable(task, /*forceInteractive=*/false);
    } else {
        engine::Log::Debug("no task panel to offer ", EnumName(task));
    }
}

// The message and the tasks or area that a finished building opens.
void AnnounceCompletion(Building type) {
    // A building without a message still goes through the switch below, since the two steps are
    // independent. One that is not listed there, such as the Forge, shows its message and opens
    // nothing more.
    if (std::optional<MessageNames> message = CompletionMessage(type)) {
        if (MessageNotice* messages = MessageNotice::Find("BuildingsManager")) {
            messages->ShowMessage(*message);
        } else {
            engine::Log::Debug("no message queue to show ", EnumName(*message));
        }
    }
    switch (type) {
        case Building::Farm: OfferTask(Tasks::WorkInFarm); break;
        case Building::IronMine: OfferTask(Tasks::WorkInIronMine); break;
        case Building::SolarForge:
            OfferTask(Tasks::ImproveTitanArmor);
            OfferTask(Tasks::ImproveTitanSword);
            break;
        case Building::RestoreTemple: OfferTask(Tasks::ReleaseTheTitan); break;
        case Building::WoodenBridge:
            if (GameAreas* areas = GameAreas::GetInstance()) {
                areas->UnlockArea(GameArea::Cave);
            } else {
                engine::Log::Warning("no areas in the scene; the bridge opens nothing");
            }
            break;
        default: break;
    }
}

}  // namespace

void BuildingsManager::OnDestroy() {
    // If another manager has woken since, the pointer belongs to that one, and destroying this one
    // must not clear it.
    if (mInstance == this) mInstance = nullptr;
}

bool BuildingsManager::IsConstructionUnlocked(Building type) const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const Buildings& data = At(BuildingsData, type);
    const char* refusal = nullptr;
    const GameAreas* areas = GameAreas::GetInstance();
    // The null test must stay first because later branches read the slot. Only the first refusal
    // is reported: a standing building in a locked area is logged as already built, not as locked.
    if (slot == nullptr) {
        refusal = "no game is being played";
    } else if (At(slot->isBuilt, type)) {
        // A scene without areas counts as locked, so nothing can be built there.
        refusal = "it is already built";
    } else if (areas == nullptr || !areas->GetIsUnlocked(data.buildingArea)) {
        // requiredBuilding always holds some member, so it means something only when the flag
        // beside it is set.
        refusal = "its area is locked";
    } else if (data.isAnotherBuildingARequirement && !At(slot->isBuilt, data.requiredBuilding)) {
        refusal = "the building it needs is missing";
    }
    if (refusal != nullptr) {
        engine::Log::Debug("construction of ", EnumName(type), " is locked: ", refusal);
        return false;
    }
    engine::Log::Debug("construction of ", EnumName(type), " is unlocked");
    return true;
}

bool BuildingsManager::HaveEnoughResourcesToBuild(Building type) const {
    const Buildings& data = At(BuildingsData, type);
    // With a required number of 1 only the first pair is checked here, while PrepareBuilding goes
    // through all three. The two agree when the pairs beyond that number have a quantity of 0.
    return CostRules::IsAffordable(data.numberOfResourcesRequired, data.Cost());
}

bool BuildingsManager::PrepareBuilding(Building type, engine::Vector3 tr) {
    return CostRules::Pay(At(BuildingsData, type).Cost(), tr);
}

void BuildingsManager::StartBuilding(Building type, float duration) {
    BuildingClick* building = GetBuilding(type);
    // Without a building object neither the timer nor the panel starts. The caller is not told;
    // GetBuilding has logged the error.
    if (building == nullptr) return;
    building->StartBuilding(duration);
    if (ConstructionNotice* panel = ConstructionNotice::Find("BuildingsManager")) panel->StartBuilding(type, duration);
}

void BuildingsManager::BuildComplete(Building type) {
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("no game is being played; ", EnumName(type), " is not recorded");
        return;
    }
    // The flag is set before anyone is notified, so a listener that calls IsConstructionUnlocked
    // already sees this building as standing, and those that require it pass that test. The flag
    // is not tested first: a second call for the same type would announce it again, so call this
    // once per construction.
    At(slot->isBuilt, type) = true;
    engine::Analytics::CustomEvent("BuildingConstructed",
                                   {{"buildingName", std::string(EnumName(type))}, {"dayNumber", slot->gameDays}});
    if (BuildingBuiltNotice* workers = BuildingBuiltNotice::Find("BuildingsManager")) workers->OnBuildingBuit(type);
    AnnounceCompletion(type);
    if (MusicNotice* music = MusicNotice::Find("BuildingsManager")) music->OnBuildingComplete(type);
    // Raised last, after the save, the notices and any area unlock are done. It carries no
    // building type, so a subscriber has to look at the saved flags to see what changed.
    OnBuildingComplete.Raise();
}

BuildingClick* BuildingsManager::GetBuilding(Building type) const {
    // Each call searches the scene, so keep the result rather than asking every frame. If two
    // objects have the same assigned building, the first one found is used.
    for (BuildingClick* building : scene().FindObjectsOfType<BuildingClick>()) {
        if (building->assignedBuilding == type) return building;
    }
    engine::Log::Error("cannot find building ", EnumName(type));
    return nullptr;
}

}  // namespace game
