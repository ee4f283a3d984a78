/*
 * Carries orders from the interface to the player character and the character's reports back to
 * the panels, music, stock and save slot. An order enters through one of the command methods and
 * the character does the work; TaskStarted, TaskFinished or OnActorDeath then tell the rest of the
 * game. The other parts are looked up at each use and tested for null, so the village still runs
 * when one is absent. Crafting takes a path of its own through ItemsManager, which comes back in
 * OnCraftComplete.
 */
#include "game/World/GameController.h"

#include "game/Core/CraftingNotice.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Engine.h"
#include "game/Core/MusicNotice.h"
#include "game/Core/PlayerCharacter.h"
#include "game/Core/VisitorNotice.h"
#include "game/Core/GameOverNotice.h"
#include "game/Core/MessageNotice.h"
#include "game/Core/TaskNotice.h"
#include "game/World/DayNightController.h"
#include "game/World/ItemsManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

constexpr int kTitanUpgradeCost = 10;  // sun stones per level

// Looked up afresh at each call and possibly null, so callers test the result before using it.
TaskNotice* TaskPanel() { return TaskNotice::Find("GameController"); }

}  // namespace

void GameController::Start() {
    if (titanEyeGlow != nullptr) titanEyeGlow->SetActive(false);
    if (mPlayer == nullptr) {
        engine::Log::Error("the village has no player character");
        return;
    }
    // The walking bounds are read once here, so moving the edge objects later does not change what
    // the character was given.
    mPlayer->OnSpawn(this, Hunger::WellFed, false, GetLeftMostXPoint(), GetRightMostXPoint());
}

void GameController::OnEnable() {
    // The event is static and outlives this component, while the callback holds a bare this; the
    // subscription has to be dropped before the component goes. While it is disabled, dawn does
    // not restore health.
    mDayPhaseSubscription =
        DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
}

void GameController::OnDisable() { mDayPhaseSubscription.Reset(); }

void GameController::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void GameController::OnDayPhaseChange(DayPhase newPhase) {
    // EnterPhase raises the event after BeginNewDay has returned, so health is restored when the
    // ended day has already been dealt with.
    if (newPhase == DayPhase::Dawn && mPlayer != nullptr) mPlayer->ResetHealth();
}

// ---- Orders from the interface ---------------------------------------------

void GameController::RecieveCommand(CharacterState actions) {
    // Only Talking has a target, the visitor; every other command passes null, and so does Talking
    // when no visitor panel is found.
    engine::GameObject* target = nullptr;
    if (actions == CharacterState::Talking) {
        if (const VisitorNotice* visitors = VisitorNotice::Find("GameController")) target = visitors->GetNPC();
    }
    if (MusicNotice* music = MusicNotice::Find("GameController")) {
        // These two tasks change the music twice: here when ordered, and again in TaskFinished
        // when done.
        if (actions == CharacterState::ClearPath || actions == CharacterState::OpenTempleGate) music->DramaticMusic();
        if (actions == CharacterState::RaiseTitan) music->MoreDramticMusic();
    }
    if (mPlayer == nullptr) {
        engine::Log::Warning("no player character to carry out ", EnumName(actions));
        return;
    }
    mPlayer->RecieveCommand(actions, target);
}

// The player character finishes a construction before anything else: an
// order given meanwhile would only replace the building being put up in
// the record, and be lost.
void GameController::OnBuildCommand(Building type) {
    if (GetPlayerAction() == CharacterState::ConstructBuilding) {
        engine::Log::Warning("a construction is under way; ", EnumName(type), " is not ordered");
        return;
    }
    // Recorded before StartBuilding, so that anyone asking GetCurrentBuilding during that call
    // already gets the new building.
    mCurrentBuilding = type;
    if (mPlayer != nullptr) mPlayer->StartBuilding();
}

// One order, one payment, one item: an item already being made is not
// ordered again, and nothing is made that could not be paid for.
void GameController::OnCraftCommand(Item type) {
    ItemsManager* items = ItemsManager::GetInstance();
    if (items == nullptr) {
        engine::Log::Warning("no item stock to craft ", EnumName(type));
        return;
    }
    const CraftingNotice* panel = CraftingNotice::Find("GameController");
    // Checked before any payment: the panel times the work, so without it the cost would be taken
    // and the item never finished.
    if (panel == nullptr) return;
    if (panel->IsCrafting(type)) {
        engine::Log::Warning(EnumName(type), " is being made already; it is not ordered again");
        return;
    }
    // This only asks, whereas PrepareCrafting below takes the payment. That is why the payment
    // comes after every other refusal, and its own result is still tested before the timer starts.
    if (!items->HaveEnoughResourcesToCraft(type)) {
        engine::Log::Warning("the stock cannot pay for ", EnumName(type), "; it is not made");
        return;
    }
    const engine::GameObject* player = GetPlayerPosition();
    if (!items->PrepareCrafting(type, player != nullptr ? player->transform().position() : engine::Vector3{})) {
        engine::Log::Warning("the stock could not pay for ", EnumName(type), "; it is not made");
        return;
    }
    items->StartCrafting(type);
}

void GameController::OnCraftComplete() {
    if (mPlayer != nullptr) mPlayer->OnCraftComplete();
}

void GameController::GiveFood() {
    if (VisitorNotice* visitors = VisitorNotice::Find("GameController")) visitors->GiveFood();
}

CharacterState GameController::GetPlayerAction() const {
    return mPlayer != nullptr ? mPlayer->GetCurrentState() : CharacterState::Idle;
}

engine::GameObject* GameController::GetPlayerPosition() const {
    return mPlayer != nullptr ? &mPlayer->PlayerObject() : nullptr;
}

engine::GameObject* GameController::GetPlayerPosition() {
    // The cast selects the const overload. A plain call would choose this one again and recurse
    // without end.
    return static_cast<const GameController*>(this)->GetPlayerPosition();
}

// ---- The player character's reports ----------------------------------------

void GameController::OnActorDeath(engine::GameObject* dead) {
    // Only the object is hidden; the screen, the music and the slot are dealt with even when no
    // object is passed.
    if (dead != nullptr) dead->SetActive(false);
    if (GameOverNotice* screens = GameOverNotice::Find("GameController")) {
        screens->GameOver();
    } else {
        engine::Log::Warning("the player character died, but there is no game-over screen");
    }
    if (MusicNotice* music = MusicNotice::Find("GameController")) music->BattleDefeat();
    // Called on every death; the choice whether the slot is lost is left to the callee.
    if (SaveLoadUtility* saves = SaveLoadUtility::GetInstance()) saves->ResetSaveIfHardcore();
}

void GameController::ShowMessage(MessageNames type) {
    if (MessageNotice* messages = MessageNotice::Find("GameController")) messages->ShowMessage(type);
}

void GameController::CanAttack() {
    if (TaskNotice* tasks = TaskPanel()) tasks->MakeTaskAvailable(Tasks::Attack, /*forceInteractive=*/true);
}

void GameController::CannotAttack() {
    if (TaskNotice* tasks = TaskPanel()) tasks->MakeTaskUnavailable(Tasks::Attack);
}

void GameController::ResetActions() {
    if (TaskNotice* tasks = TaskPanel()) tasks->ResetButtons();
}

void GameController::TaskStarted(CharacterState action, float time, AI* /*ai*/) {
    if (TaskNotice* tasks = TaskPanel()) tasks->OnTaskStarted(action, time);
    // The dialogue opens when the character begins to talk, not when the order is given, because
    // the walk to the visitor may come between.
    if (action == CharacterState::Talking) {
        if (VisitorNotice* visitors = VisitorNotice::Find("GameController")) visitors->ShowDialogue();
    }
}

void GameController::TaskFinished(CharacterState action, AI* /*ai*/) {
    switch (action) {
        case CharacterState::Talking:
            if (TaskNotice* tasks = TaskPanel()) tasks->MakeTaskUnavailable(Tasks::TalkToStranger);
            break;
        case CharacterState::ClearPath:
        case CharacterState::OpenTempleGate:
            if (MusicNotice* music = MusicNotice::Find("GameController")) music->MoreDramticMusic();
            break;
        // The scene change waits for the end of the task; the order itself only changed the music
        // and set the character to work.
        case CharacterState::RaiseTitan: engine::Engine::Get().scenes().LoadScene("GodsRiseCutscene"); break;
        case CharacterState::ImproveTitanSword:
        case CharacterState::ImproveTitanArmor: UpgradeTitan(action); break;
        default: break;
    }
}

// Only a full payment raises a level; a short one still empties the stock.
void GameController::UpgradeTitan(CharacterState upgrade) {
    ResourceManager* stock = ResourceManager::GetInstance();
    SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    // Both are tested before paying, so no sun stones are taken when there is nowhere to record
    // the level.
    if (stock == nullptr || saves == nullptr) {
        engine::Log::Warning("no stock or save slot to pay the titan's upgrade from");
        return;
    }
    const engine::GameObject* player = GetPlayerPosition();
    const int paid = stock->RemoveResource(Resource::SunStone, kTitanUpgradeCost,
                                           player != nullptr ? player->transform().position() : engine::Vector3{});
    // With 7 stones in stock, paid is 7 rather than 10, and neither level nor panel changes.
    if (paid != kTitanUpgradeCost) return;
    if (upgrade == CharacterState::ImproveTitanSword) {
        // The else branch can stand for the armour because TaskFinished passes only the two
        // upgrade states.
        saves->UpgradeTitanSword();
    } else {
        saves->UpgradeTitanArmor();
    }
    // Comes after the level is raised, so that the panel shows the new one.
    if (TaskNotice* tasks = TaskPanel()) tasks->UpdateTitanArmorAndSwordLevels();
}

const std::vector<AI*>& GameController::GetAllWorkers() const {
    // Static because a reference is returned; a local vector would be gone before the caller could
    // read it.
    static const std::vector<AI*> none;
    return none;
}

float GameController::GetLeftMostXPoint() const {
    // A missing edge counts as 0. With both missing the two bounds coincide and leave the
    // character no width to walk.
    return leftEdge != nullptr ? leftEdge->transform().position().x : 0.0f;
}

float GameController::GetRightMostXPoint() const {
    return rightEdge != nullptr ? rightEdge->transform().position().x : 0.0f;
}

}  // namespace game
