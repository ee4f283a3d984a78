/*
 * Runs one stranger's visit at a time as a small state machine driven by the day phases. Dawn
 * spawns the stranger due that day, its finished greeting sets isNPCWaiting, and then either
 * GiveFood or dusk ends the visit through SendAway. From there mLeaving makes Update repeat the
 * order to leave until the stranger is dead or gone. The spawned object can vanish on its own, so
 * the methods reach it through GetStranger instead of the raw pointer. The messages and the reward
 * come from spawnedNPCData, a copy of the schedule entry made at spawn.
 */
#include "game/Characters/NPCManager.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/Core/AIInterface.h"
#include "game/Core/MessageNotice.h"
#include "game/Core/TaskNotice.h"
#include "game/World/DayNightController.h"
#include "game/World/GameController.h"
#include "game/World/ItemsManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

// Fills the schedule in code, in rising order of day. The dawn search stops at the first match, so
// of two entries for one day only the earlier would come.
NPCManager::NPCManager() {
    using M = MessageNames;
    AddNPC(2, Item::Cart, M::CartNPCArrival, M::CartNPCDialogue, M::CartNPCReward);
    AddNPC(8, Item::WoodenSpear, M::BowNPCArrival, M::BowNPCDialogue, M::BowNPCReward);
    AddNPC(15, Item::IronArmor, M::ArmorNPCArrival, M::ArmorNPCDialogue, M::ArmorNPCReward);
    AddNPC(21, Item::SteelSword, M::SteelSwordNPCArrival, M::SteelSwordNPCDialogue, M::SteelSwordNPCReward);
    AddNPC(27, Item::Pickaxe, M::PickaxeNPCArrival, M::PickaxeNPCDialogue, M::PickaxeNPCReward);
    AddNPC(35, Item::FlamingSword, M::FlamingSwordNPCArrival, M::FlamingSwordNPCDialogue,
           M::FlamingSwordNPCReward);
}

void NPCManager::OnEnable() {
    mDayPhaseSubscription =
        DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
}

void NPCManager::OnDisable() { mDayPhaseSubscription.Reset(); }

// StopListening pairs with Listen in Awake. The instance is cleared only if it is still this one,
// so a newer manager stays registered.
void NPCManager::OnDestroy() {
    mDayPhaseSubscription.Reset();
    if (mInstance == this) mInstance = nullptr;
    StopListening();
}

void NPCManager::AddNPC(int day, Item reward, MessageNames arrival, MessageNames dialogue, MessageNames rewardM) {
    NPCDataList.push_back({day, arrival, dialogue, rewardM, reward});
}

AI* NPCManager::GetStranger() const {
    // The order matters: the lifetime token must be checked before the raw pointer is followed,
    // since the pointer keeps its value after the object is gone. An object already marked for
    // destruction counts as gone too.
    if (characterInstance == nullptr || mStrangerAlive.expired() || characterInstance->gameObject().pendingDestroy()) {
        return nullptr;
    }
    return characterInstance;
}

engine::GameObject* NPCManager::GetNPC() const {
    AI* stranger = GetStranger();
    return stranger != nullptr ? &stranger->gameObject() : nullptr;
}

void NPCManager::ShowDialogue() {
    // spawnedNPCData outlives the visit, so without this check a talk could show the words of a
    // stranger who has left.
    if (GetStranger() == nullptr) return;
    ShowMessage(spawnedNPCData.dialogueMessage);
}

// ---- The visit -----------------------------------------------------------

void NPCManager::OnDayPhaseChange(DayPhase newPhase) {
    if (newPhase == DayPhase::Dawn) {
        isNPCWaiting = false;
        const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
        if (slot == nullptr) return;
        for (const NPCData& entry : NPCDataList) {
            // The day must match exactly: an entry for day 8 is used at a dawn where gameDays is
            // 8, and a visit missed then is not made up for later.
            if (entry.dayOfSpawn != slot->gameDays) continue;
            Spawn(entry);
            return;
        }
    } else if (newPhase == DayPhase::Dusk) {
        // One still on its way to the fire (or scared off its way) goes back
        // too: greeting after dark, it would wait for food through the night
        // and be stranded at the next dawn.
        AI* stranger = GetStranger();
        // Counts a stranger who has not greeted yet, which isNPCWaiting alone would miss. One
        // already fed and in Escape is neither waiting nor staying, so dusk leaves it alone.
        const bool staying = stranger != nullptr && stranger->IsAlive() &&
                             stranger->GetCurrentState() != CharacterState::Escape;
        if (!isNPCWaiting && !staying) return;
        PlayAtStranger(leaveWithoutFood);
        ShowMessage(MessageNames::NPCGoesBackHungry);
        SendAway();
        isNPCWaiting = false;
        if (TaskNotice* tasks = TaskNotice::Find("NPCManager")) {
            tasks->MakeTaskUnavailable(Tasks::TalkToStranger);
            tasks->MakeTaskUnavailable(Tasks::GiveFood);
        }
    }
}

void NPCManager::Spawn(const NPCData& entry) {
    // Checked before anything is stored, so a visit that cannot start leaves the previous visit's
    // data as it was.
    if (!villagerTemplate || spawnPoint == nullptr) {
        engine::Log::Warning("a stranger was due today, but the village has no way in for it");
        return;
    }
    engine::GameObject& object = villagerTemplate(scene(), spawnPoint->transform().position());
    AI* stranger = object.GetComponent<AI>();
    if (stranger == nullptr) {
        engine::Log::Error("no ai interface found on isntantiated object");
        return;
    }
    // The visit's state is stored before OnSpawn runs, so a call back from the stranger already
    // finds it as the current one.
    characterInstance = stranger;
    mStrangerAlive = object.LifetimeToken();
    // Cleared here, or Update would send the newcomer off at once if the last stranger had still
    // been leaving.
    mLeaving = false;
    spawnedNPCData = entry;
    if (!arrivalSound.empty()) engine::AudioSystem::Get().PlayOneShot(arrivalSound, object.transform().position());
    stranger->OnSpawn(this, Hunger::HasNotEatenInDays, false, GetLeftMostXPoint(), GetRightMostXPoint());
    stranger->TakeItem(entry.rewardItem);  // seen carrying it
    engine::Log::Info("stranger ", stranger->mName, " comes with a ", EnumName(entry.rewardItem));
}

void NPCManager::TaskFinished(CharacterState action, AI* ai) {
    // The null test on ai is needed: with no stranger in the village GetStranger also returns
    // null, and the two would compare equal.
    if (action != CharacterState::SayHello || ai == nullptr || ai != GetStranger()) return;
    ShowMessage(spawnedNPCData.arrivalMessage);
    if (TaskNotice* tasks = TaskNotice::Find("NPCManager")) tasks->MakeTaskAvailable(Tasks::TalkToStranger, true);
    // Opens GiveFood; until the greeting is done, food is refused.
    isNPCWaiting = true;
}

void NPCManager::GiveFood() {
    AI* stranger = GetStranger();
    // Since isNPCWaiting is cleared further down, a second call for the same stranger stops here,
    // and neither the food nor the helped count is charged twice.
    if (stranger == nullptr || !isNPCWaiting) {
        engine::Log::Warning("food for a stranger, but nobody waits for it");
        return;
    }
    if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) ++slot->strangersHelped;
    PlayAtStranger(takeFood);
    isNPCWaiting = false;
    if (ResourceManager* stock = ResourceManager::GetInstance()) {
        engine::GameObject* player = GetPlayerPosition();
        // Without a player the food is taken at the manager's own position, so the stock is
        // charged either way.
        const engine::Vector3 at = player != nullptr ? player->transform().position() : transform().position();
        stock->RemoveResource(Resource::Food, kFoodForStranger, at);
    }
    ShowMessage(spawnedNPCData.rewardMessage);
    const Item reward = spawnedNPCData.rewardItem;
    const ItemsManager* items = ItemsManager::GetInstance();
    // The slot is looked up because the stranger holds the item in the slot that fits it; without
    // an items manager the carry slot is assumed.
    const ItemSlot slot = items != nullptr ? items->GetSlot(reward) : ItemSlot::CarryItem;
    if (stranger->HasItemInSlot(reward, slot)) {
        // Must come before SendAway, while the stranger is still here to hand the item over.
        stranger->TransferItemToInventory(reward, slot);
    } else {
        engine::Log::Warning("stranger ", stranger->mName, " has lost its ", EnumName(reward));
    }
    SendAway();
}

void NPCManager::SendAway() {
    AI* stranger = GetStranger();
    if (stranger == nullptr) return;
    // Set along with the first order, so that Update can repeat it if something interrupts the way
    // out.
    mLeaving = true;
    stranger->RecieveCommand(CharacterState::Escape, nullptr);
}

// A stranger on its way out that a monster scared or hit picks up its way
// again once it has calmed down (a scared run ends only with the monsters).
void NPCManager::Update() {
    if (!mLeaving) return;
    AI* stranger = GetStranger();
    if (stranger == nullptr || !stranger->IsAlive()) {
        mLeaving = false;
        return;
    }
    using S = CharacterState;
    const S state = stranger->GetCurrentState();
    // Escape is under way, and the other two run their course first. In any other state, such as
    // Idle, the order is given again.
    if (state != S::Escape && state != S::ScaredRun && state != S::TakeDamage) {
        stranger->RecieveCommand(S::Escape, nullptr);
    }
}

// ---- The manager contract --------------------------------------------------

void NPCManager::OnActorDeath(engine::GameObject* dead) {
    // Also keeps a null from matching GetNPC, which is null when nobody visits.
    if (dead == nullptr) return;
    // The visit's state is dropped before the object is destroyed, so neither Update nor GiveFood
    // acts on the dead stranger. Unlike the monsters, bodies here are not kept for reuse.
    if (dead == GetNPC()) {
        characterInstance = nullptr;
        isNPCWaiting = false;
        mLeaving = false;
    }
    dead->Destroy();
}

engine::GameObject* NPCManager::GetPlayerPosition() {
    GameController* controller = GameController::GetInstance();
    return controller != nullptr ? controller->GetPlayerPosition() : nullptr;
}

void NPCManager::ShowMessage(MessageNames type) {
    if (MessageNotice* messages = MessageNotice::Find("NPCManager")) messages->ShowMessage(type);
}

float NPCManager::GetLeftMostXPoint() const {
    return leftEdge != nullptr ? leftEdge->transform().position().x : 0.0f;
}

float NPCManager::GetRightMostXPoint() const {
    return spawnPoint != nullptr ? spawnPoint->transform().position().x : 0.0f;
}

// An unset sound or an absent stranger simply plays nothing, so callers need no checks of their
// own.
void NPCManager::PlayAtStranger(const std::string& event) const {
    const AI* stranger = GetStranger();
    if (event.empty() || stranger == nullptr) return;
    engine::AudioSystem::Get().PlayOneShot(event, stranger->transform().position());
}

}  // namespace game
