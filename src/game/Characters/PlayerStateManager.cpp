/*
 * Drives the player character as a state machine: currentState names the state, and the action
 * table supplies the object that does its work. Commands, hits and building requests lead to
 * ChangeState, which ends the old action and starts the new one; OnStateExit then picks the state
 * that follows. The threat lists from the enemy and worker managers share the single mTarget with
 * the player's commands, so the latest one to set it wins. Progress, death and whether an attack
 * is possible are reported to myManager, which is null until OnSpawn sets it.
 */
#include "game/Characters/PlayerStateManager.h"

#include <utility>

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/AI.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/Characters/EnemyManager.h"
#include "game/Core/ICharacterManager.h"
#include "game/Characters/WorkerManager.h"
#include "game/Core/DamageFlashNotice.h"

namespace game {

// The parameter hides the member of the same name, so the move takes from the parameter and the
// caller's table is moved only if it was passed that way.
PlayerStateManager::PlayerStateManager(ActionTable actions) : actions(std::move(actions)) {}

void PlayerStateManager::Awake() {
    engine::GameObject& self = gameObject();
    // Components already set are kept; only the empty ones are looked up on this object.
    if (playerCharacter == nullptr) playerCharacter = self.GetComponent<Character>();
    if (playerItems == nullptr) playerItems = self.GetComponent<CharacterItems>();
    if (playerResources == nullptr) playerResources = self.GetComponent<CharacterResources>();
    if (mAudio == nullptr) mAudio = self.GetComponent<CharacterAudio>();
    if (!playerCharacter || !playerItems || !playerResources || !mAudio) {
        engine::Log::Error("player character '", self.name(), "' lacks a body component: it will not act");
    }
}

void PlayerStateManager::OnEnable() {
    using Villagers = const std::vector<AI*>*;
    mEnemiesSubscription = EnemyManager::OnEnemiesListUpdate.Subscribe(
        [this](const std::vector<engine::GameObject*>* enemies) { OnEnemiesListUpdate(enemies); });
    mThievesSubscription =
        WorkerManager::OnThievesListUpdate.Subscribe([this](Villagers list) { OnThievesListUpdate(list); });
    mInsaneSubscription =
        WorkerManager::OnInsaneListUpdate.Subscribe([this](Villagers list) { OnInsaneListUpdate(list); });
}

// The handlers capture this object, so they must not stay subscribed while it is disabled or after
// it is gone.
void PlayerStateManager::OnDisable() {
    mEnemiesSubscription.Reset();
    mThievesSubscription.Reset();
    mInsaneSubscription.Reset();
}

void PlayerStateManager::OnDestroy() {
    // Lets the running action end properly even though no other state follows.
    if (IAction* current = At(actions, currentState).get()) current->OnExit();
}

void PlayerStateManager::StartAction(CharacterState state, engine::GameObject* target) {
    IAction* action = At(actions, state).get();
    if (action == nullptr) {
        engine::Log::Warning("the player character has no action for ", EnumName(state));
        return;
    }
    // Actions take these components by reference, so none may be null. The gap was logged in
    // Awake, so this stays quiet; currentState may then name a state whose action never started.
    if (!playerCharacter || !playerItems || !playerResources || !mAudio) return;
    action->OnStart(target, *playerCharacter, *playerItems, *playerResources, *mAudio, *this);
}

void PlayerStateManager::ChangeState(CharacterState newState, engine::GameObject* target) {
    if (IAction* current = At(actions, currentState).get()) current->OnExit();
    // Set before the start, because an action that ends inside its own start reaches OnStateExit,
    // which decides by currentState. A change to the same state is not skipped: it ends the action
    // and starts it again.
    currentState = newState;
    if (newState == CharacterState::Idle && myManager != nullptr) myManager->ResetActions();
    // The new action may end inside its own start and change state again:
    // nothing may follow this call.
    StartAction(newState, target);
}

// Sets Idle directly instead of through ChangeState, so no earlier action gets OnExit and the
// manager gets no ResetActions. The limits and health are in place before the idle action starts.
void PlayerStateManager::OnSpawn(ICharacterManager* manager, Hunger /*status*/, bool /*isInDungeon*/,
                                 float leftMaxX, float rightMaxX) {
    SetLeftAndRightMaxX(leftMaxX, rightMaxX);
    myManager = manager;
    ResetHealth();
    currentState = CharacterState::Idle;
    StartAction(CharacterState::Idle, nullptr);
}

void PlayerStateManager::TakeDamage(int damage) {
    // A dead character takes no more hits, so the Dead state is not entered a second time.
    if (!IsAlive()) return;
    if (damageIndicator != nullptr) damageIndicator->ShowFlash();
    if (mAudio != nullptr) mAudio->PlayHitSound();
    if (playerCharacter == nullptr) return;
    playerCharacter->ReduceHealth(damage);
    // A hit that is survived changes no state, so the current action goes on. At zero or below,
    // attacking is withdrawn first and then Dead begins.
    if (playerCharacter->GetHealth() > 0) return;
    if (myManager != nullptr) myManager->CannotAttack();
    ChangeState(CharacterState::Dead, nullptr);
}

void PlayerStateManager::OnStateExit() {
    using S = CharacterState;
    switch (currentState) {
        case S::TakeDamage:
            if (GetHealth() <= 0) {
                if (myManager != nullptr) myManager->CannotAttack();
                ChangeState(S::Dead, nullptr);
            } else {
                ChangeState(S::Idle, nullptr);
            }
            return;
        case S::Dead:
            // Dead is the one state with no successor here: the manager is told, and what comes
            // next is left to it.
            if (myManager != nullptr) myManager->OnActorDeath(&gameObject());
            return;
        case S::OpenSack:
        case S::SearchPile:
            // The searched object is forgotten, so a later command without a target does not fall
            // back on it.
            mTarget = {};
            ChangeState(S::Idle, nullptr);
            return;
        case S::Attack: ChangeState(S::Idle, nullptr); return;
        // Other states, DepositResources among them, go on to deliver while something is still
        // carried, and to Idle once the quantity is 0. Attack above goes to Idle even with a load.
        default: IdleOrDeliver(); return;
    }
}

void PlayerStateManager::IdleOrDeliver() {
    ChangeState(IsCarrying() ? CharacterState::DepositResources : CharacterState::Idle, nullptr);
}

void PlayerStateManager::ProcessStarted(CharacterState state, float procesDuration) {
    if (myManager != nullptr) myManager->TaskStarted(state, procesDuration, nullptr);
}

void PlayerStateManager::ProcessEnded(CharacterState state) {
    // A finished building no longer holds off the next command.
    if (state == CharacterState::ConstructBuilding) ChangeState(CharacterState::Idle, nullptr);
    if (state == CharacterState::Talking) mTarget = {};
    if (myManager != nullptr) myManager->TaskFinished(state, nullptr);
}

std::vector<engine::GameObject*> PlayerStateManager::GetAllTargets() {
    if (engine::GameObject* target = mTarget.Get()) return {target};
    return {};
}

void PlayerStateManager::RecieveCommand(CharacterState action, engine::GameObject* go) {
    // A null target keeps the one already held, so an attack command without a target goes for the
    // threat OnThreat stored. The target is stored before the state is checked, so it changes even
    // when the action is dropped.
    if (go != nullptr) mTarget = TrackedObject(go);
    using S = CharacterState;
    switch (currentState) {
        case S::TakeDamage:
        case S::Attack:
        case S::ConstructBuilding:
        case S::Dead:
        case S::SkinBeast:
            engine::Log::Info("the player character finishes ", EnumName(currentState), " first; ",
                              EnumName(action), " is dropped");
            return;
        default: ChangeState(action, mTarget.Get()); return;
    }
}

int PlayerStateManager::GetHealth() const { return playerCharacter != nullptr ? playerCharacter->GetHealth() : 0; }

int PlayerStateManager::GetMaxHealth() const {
    return playerCharacter != nullptr ? playerCharacter->GetMaxHealth() : 0;
}

void PlayerStateManager::AddHealth(int i) {
    if (playerCharacter != nullptr) playerCharacter->AddHealth(i);
}

void PlayerStateManager::ResetHealth() {
    if (playerCharacter != nullptr) playerCharacter->ResetHealth();
}

void PlayerStateManager::StartBuilding() {
    // A build under way is not restarted. This path skips the busy states RecieveCommand respects.
    if (currentState != CharacterState::ConstructBuilding) ChangeState(CharacterState::ConstructBuilding, nullptr);
}

// A monster that was cleared is inactive on its stack, so the activity test rules it out even
// though the object still exists.
bool PlayerStateManager::CanAttack() const {
    const engine::GameObject* target = mTarget.Get();
    if (target == nullptr || !target->activeInHierarchy()) return false;
    const AIInterface* brain = target->GetComponent<AIInterface>();
    return brain != nullptr && brain->IsAlive();
}

void PlayerStateManager::SetLeftAndRightMaxX(float leftX, float rightX) {
    if (playerCharacter == nullptr) return;
    playerCharacter->SetLeftMostXPoint(leftX);
    playerCharacter->SetRightMostXPoint(rightX);
}

// ---- Threats -------------------------------------------------------------

void PlayerStateManager::OnEnemiesListUpdate(const std::vector<engine::GameObject*>* enemies) {
    // Only the front of the list counts, the attacker that has been inside longest; a null and an
    // empty list both mean no threat.
    OnThreat(enemies != nullptr && !enemies->empty() ? enemies->front() : nullptr);
}

void PlayerStateManager::OnThievesListUpdate(const std::vector<AI*>* thieves) {
    const AI* first = thieves != nullptr && !thieves->empty() ? thieves->front() : nullptr;
    OnThreat(first != nullptr ? &first->gameObject() : nullptr);
}

void PlayerStateManager::OnInsaneListUpdate(const std::vector<AI*>* insane) {
    const AI* first = insane != nullptr && !insane->empty() ? insane->front() : nullptr;
    OnThreat(first != nullptr ? &first->gameObject() : nullptr);
}

// Each list overwrites the target the one before it set.
void PlayerStateManager::OnThreat(engine::GameObject* first) {
    if (first != nullptr) {
        mTarget = TrackedObject(first);
        // A first entry that cannot be attacked, such as a dead one, stays as the target but falls
        // through to the withdrawal below; the rest of the list is not tried.
        if (CanAttack()) {
            if (myManager != nullptr) myManager->CanAttack();
            return;
        }
    } else {
        mTarget = {};
    }
    if (myManager != nullptr) myManager->CannotAttack();
    // Only a running attack is broken off; work in other states goes on when the threat ends.
    if (currentState == CharacterState::Attack) IdleOrDeliver();
}

bool PlayerStateManager::IsCarrying() const {
    return playerResources != nullptr && playerResources->GetResourceQuantity() > 0;
}

}  // namespace game
