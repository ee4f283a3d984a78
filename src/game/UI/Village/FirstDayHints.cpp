#include "game/UI/Village/FirstDayHints.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Characters/AI.h"
#include "game/Characters/WorkerManager.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/World/BuildingClick.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DayNightController.h"
#include "game/World/GameController.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

bool FireLit(const SaveData& slot) { return At(slot.isBuilt, Building::Hearthglow); }

int Villagers() {
    const WorkerManager* workers = WorkerManager::GetInstance();
    return workers != nullptr ? static_cast<int>(workers->workersList.size()) : 0;
}

bool AnyoneWorking() {
    const WorkerManager* workers = WorkerManager::GetInstance();
    if (workers == nullptr) return false;
    for (const AI* villager : workers->workersList) {
        if (villager != nullptr && villager->myType != Job::Wanderer) return true;
    }
    return false;
}

}  // namespace

bool FirstDayHints::Enabled() { return engine::PreferenceStore::Get().GetInt(kPreference, 1) != 0; }

void FirstDayHints::SetEnabled(bool on) {
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    store.SetInt(kPreference, on ? 1 : 0);
    store.Save();
}

MessageNames FirstDayHints::MessageOf(Step step) {
    switch (step) {
        case Step::GatherWood: return MessageNames::HintGatherWood;
        case Step::LightFire: return MessageNames::HintLightHearthglow;
        case Step::WandererComes: return MessageNames::HintWandererComes;
        case Step::GiveJob: return MessageNames::HintGiveJob;
        default: return MessageNames::HintStayNearFire;
    }
}

bool FirstDayHints::Done(Step step) const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) return true;
    const ResourceManager* stock = ResourceManager::GetInstance();
    switch (step) {
        case Step::GatherWood:
            return FireLit(*slot) || (stock != nullptr && stock->GetResourceQuantity(Resource::Wood) > 0);
        case Step::LightFire: return FireLit(*slot);
        case Step::WandererComes: return Villagers() > 0;
        case Step::GiveJob: return AnyoneWorking();
        case Step::StayNearFire: {
            const GameController* controller = GameController::GetInstance();
            const engine::GameObject* player = controller ? controller->GetPlayerPosition() : nullptr;
            const BuildingsManager* buildings = BuildingsManager::GetInstance();
            const BuildingClick* fire = buildings ? buildings->GetBuilding(Building::Hearthglow) : nullptr;
            if (player == nullptr || fire == nullptr) return false;
            return std::abs(player->transform().position().x - fire->transform().position().x) <= fireReach;
        }
        default: return true;
    }
}

bool FirstDayHints::Due(Step step) const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) return false;
    const bool tabUnlocked = [&] {
        switch (step) {
            case Step::LightFire: return At(slot->isUIOptionUnlocked, BottomUIState::Build);
            case Step::GiveJob: return At(slot->isUIOptionUnlocked, BottomUIState::Workers);
            default: return true;
        }
    }();
    if (!tabUnlocked) return false;
    switch (step) {
        case Step::GatherWood: return mPlayed >= firstDelay;
        case Step::LightFire: return Done(Step::GatherWood);
        case Step::WandererComes: return FireLit(*slot);
        case Step::GiveJob: return Villagers() > 0;
        case Step::StayNearFire: {
            // A fire must stand to be stayed by; before it, the night's
            // warning says what there is to say. Dusk or night: the game's
            // own messages often hold the line for all of the dusk.
            const DayNightController* clock = DayNightController::GetInstance();
            const DayPhase phase = clock != nullptr ? clock->GetCurrentDayPhase() : DayPhase::Day;
            return FireLit(*slot) && (phase == DayPhase::Dusk || phase == DayPhase::Night);
        }
        default: return false;
    }
}

void FirstDayHints::Update() {
    mPlayed += engine::Time::deltaTime();
    SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    MessagesUI* messages = MessagesUI::GetInstance();
    // A new game's steps run over its first days (three wood take longer
    // than the first day); a game continued from the store is told nothing.
    if (saves == nullptr || saves->GetCurrentSaveSlot() == nullptr || !saves->IsNewGame() || messages == nullptr ||
        !Enabled()) {
        return;
    }
    // One hint at a time: the next waits until the line is free again.
    if (messages->isMessageShowing) return;
    // Staying by the fire has its moment at dusk, whatever step the player
    // is on (an earlier step still waiting must not hold it back): said
    // then unless she already stands by the fire.
    const auto stay = static_cast<std::size_t>(Step::StayNearFire);
    if (!mShown[stay] && Due(Step::StayNearFire)) {
        mShown[stay] = true;
        if (!Done(Step::StayNearFire)) {
            messages->ShowMessage(MessageOf(Step::StayNearFire));
            return;
        }
    }
    for (std::size_t i = 0; i < stay; ++i) {
        const Step step = static_cast<Step>(i);
        if (mShown[i]) continue;
        const bool due = Due(step);
        if (Done(step)) {
            mShown[i] = true;  // skipped: the player is ahead of the hint
            continue;
        }
        if (!due) return;  // the steps come in order
        mShown[i] = true;
        messages->ShowMessage(MessageOf(step));
        return;
    }
}

}  // namespace game
