/*
 * Runs a monster as a state machine: currentState names the active entry of the action table, and
 * ChangeState ends that action and starts the next. Touches, damage, commands and dawn force a
 * change from outside, while OnStateExit picks the successor once an action is over. Trigger
 * events fill and empty mTargets, CanAttack prunes it, and its first entry is the one struck
 * repeatedly. OnSpawn has to come first, because the player lookup, messages and the death report
 * go through the manager it stores.
 */
#include "game/Characters/EnemyAI.h"

#include <utility>
#include <algorithm>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/AI.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/Characters/EnemyManager.h"
#include "game/Core/ICharacterManager.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/Characters/TriggerLayers.h"
#include "game/Core/GamesServiceNotice.h"
#include "game/Core/GameServiceIds.h"
#include "game/World/BuildingClick.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DayNightController.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

EnemyAI::EnemyAI(ActionTable actions) : actions(std::move(actions)) {}

void EnemyAI::Awake() {
    engine::GameObject& self = gameObject();
    mCharacter = self.GetComponent<Character>();
    mCharacterResources = self.GetComponent<CharacterResources>();
    mCharacterItems = self.GetComponent<CharacterItems>();
    mAudio = self.GetComponent<CharacterAudio>();
    // A monster's body is what touches the villagers and the player character.
    SetTriggerLayer(self, kMonsterLayer, kBodyLayer);
    if (!mCharacter || !mCharacterResources || !mCharacterItems || !mAudio) {
        engine::Log::Error("monster '", self.name(), "' lacks a body component: it will not act");
    }
}

void EnemyAI::OnEnable() {
    mDayPhaseSubscription =
        DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
}

void EnemyAI::OnDisable() { mDayPhaseSubscription.Reset(); }

void EnemyAI::OnDestroy() {
    // Ends the running action as ChangeState would, so that it gets its OnExit even when the
    // monster is destroyed halfway through.
    if (IAction* current = At(actions, currentState).get()) current->OnExit();
}

void EnemyAI::StartAction(CharacterState state, engine::GameObject* target) {
    IAction* action = At(actions, state).get();
    if (action == nullptr) {
        engine::Log::Warning("monster '", gameObject().name(), "' has no action for ", EnumName(state));
        return;
    }
    // OnStart takes references, so all four components must exist. The state is already set by the
    // caller; it simply has no action running.
    if (!mCharacter || !mCharacterResources || !mCharacterItems || !mAudio) return;
    action->OnStart(target, *mCharacter, *mCharacterItems, *mCharacterResources, *mAudio, *this);
}

void EnemyAI::ChangeState(CharacterState newState, engine::GameObject* target) {
    if (IAction* current = At(actions, currentState).get()) current->OnExit();
    // Set after the old action's OnExit and before the new start. If the new action ends at once,
    // OnStateExit reads this value to choose what follows: a GotoPoint already at its goal must be
    // seen as GotoPoint to lead on to Guard.
    currentState = newState;
    // The new action may end inside its own start and change state again:
    // nothing may follow this call.
    StartAction(newState, target);
}

// ---- Entering the world -------------------------------------------------

void EnemyAI::OnSpawn(ICharacterManager* manager, Hunger /*status*/, bool isInDungeon, float leftMaxX,
                      float rightMaxX) {
    if (eye != nullptr) eye->SetActive(true);
    // A recycled monster still carries its former life, so targets, the used sweep, health, items
    // and load are all reset before any action starts.
    mTargets.clear();
    myManager = manager;
    spawnPos = transform().position();
    hasUsedAreaAttack = false;
    if (mCharacter != nullptr) {
        mCharacter->SetLeftMostXPoint(leftMaxX);
        mCharacter->SetRightMostXPoint(rightMaxX);
        mCharacter->ResetHealth();
    }
    if (mCharacterItems != nullptr) mCharacterItems->ClearAll();
    if (mCharacterResources != nullptr) mCharacterResources->RemoveResouces();
    if (myType == EnemyType::Tribe) {
        const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
        // With no current save slot the day counts as 0, which gives the weakest weapon.
        ArmTribalWarrior(slot != nullptr ? slot->gameDays : 0);
    }
    if (isInDungeon) {
        if (mCharacter != nullptr) mCharacter->ForceFlip(true);
        // Assigned directly, not through ChangeState, so no OnExit runs for the state left from
        // before. Idle has no successor in OnStateExit: the monster waits until a touch, a hit, a
        // command or dawn moves it.
        currentState = CharacterState::Idle;
        StartAction(CharacterState::Idle, nullptr);
        return;
    }
    const BuildingsManager* buildings = BuildingsManager::GetInstance();
    BuildingClick* fire = buildings != nullptr ? buildings->GetBuilding(Building::Hearthglow) : nullptr;
    currentState = CharacterState::GotoPoint;
    // Without a Hearthglow the action still starts, with a null target.
    StartAction(CharacterState::GotoPoint, fire != nullptr ? &fire->gameObject() : nullptr);
}

// The later in the game, the better the tribe's weapons and armour.
void EnemyAI::ArmTribalWarrior(int day) {
    if (mCharacterItems == nullptr) return;
    // Tested from the latest day down, so the first match is the best equipment reached. Day 28
    // fails 36 and 31 and gets the sickle with iron armour; up to day 20 there is a spear and no
    // armour.
    if (day >= 36) {
        mCharacterItems->AddItem(Item::FlamingSword);
        mCharacterItems->AddItem(Item::SteelArmor);
    } else if (day >= 31) {
        mCharacterItems->AddItem(Item::SteelSword);
        mCharacterItems->AddItem(Item::SteelArmor);
    } else if (day >= 26) {
        mCharacterItems->AddItem(Item::Sickle);
        mCharacterItems->AddItem(Item::IronArmor);
    } else if (day >= 21) {
        mCharacterItems->AddItem(Item::IronAxe);
        mCharacterItems->AddItem(Item::IronArmor);
    } else {
        mCharacterItems->AddItem(Item::WoodenSpear);
    }
}

// ---- Touch ---------------------------------------------------------------

void EnemyAI::OnTriggerEnter2D(engine::TriggerBox2D& other) {
    // Neither a dead nor a fleeing monster takes up a fight, and the body is not recorded as a
    // target either.
    if (!IsAlive() || currentState == CharacterState::Escape) return;
    engine::GameObject& body = other.gameObject();
    if (&body == &gameObject()) return;
    // Bodies without one of these two brains, other monsters among them, are ignored.
    if (body.GetComponent<AI>() == nullptr && body.GetComponent<PlayerStateManager>() == nullptr) return;
    // The fallen lie where they fell until dawn: a body is no target.
    if (const AIInterface* brain = body.GetComponent<AIInterface>(); brain == nullptr || !brain->IsAlive()) return;
    const bool known = std::any_of(mTargets.begin(), mTargets.end(),
                                   [&](const TrackedObject& target) { return target.Get() == &body; });
    // A body is listed once and keeps its place, so touching again does not change who is first.
    if (!known) mTargets.emplace_back(&body);
    // A sweep already winding up strikes every target, the newcomer too.
    if (currentState == CharacterState::AreaAttack) return;
    // The newcomer is struck now even if others are listed before it; the blows chosen later in
    // OnStateExit go to the first target.
    ChangeState(CharacterState::Attack, &body);
}

void EnemyAI::OnTriggerExit2D(engine::TriggerBox2D& other) {
    const engine::GameObject* body = &other.gameObject();
    // The state is left alone: a blow under way runs on, and CanAttack notices the shorter list
    // when it ends.
    std::erase_if(mTargets, [&](const TrackedObject& target) { return target.Get() == body; });
}

// ---- The contract -------------------------------------------------------

void EnemyAI::TakeDamage(int damage) {
    if (!IsAlive() || currentState == CharacterState::AreaAttack) return;
    if (mAudio != nullptr) mAudio->PlayHitSound();
    if (mCharacter == nullptr) return;
    // Armour absorbs at most the whole hit. With armour 3, damage 10 costs 7 and damage 2 costs 0;
    // without the floor it would add health. A fully absorbed hit can still knock the monster
    // back.
    mCharacter->ReduceHealth(std::max(damage - mCharacter->GetBaseArmor(), 0));
    // Comes before the knock-back test, so a fleeing monster can still be killed, and exactly 0
    // health is death here.
    if (mCharacter->GetHealth() <= 0) {
        ChangeState(CharacterState::Dead, nullptr);
    } else if (CanBeKnockedBack && currentState != CharacterState::Escape) {
        ChangeState(CharacterState::TakeDamage, FirstTarget());
    }
}

void EnemyAI::OnStateExit() {
    using S = CharacterState;
    // Each case returns straight after ChangeState, since that call may already have come back
    // through here and moved on to another state.
    switch (currentState) {
        case S::GotoPoint: ChangeState(S::Guard, Player()); return;
        case S::TakeDamage:
            // CanAttack has to run before FirstTarget, as it removes the fallen from the front of
            // the list.
            if (CanAttack()) {
                ChangeState(S::Attack, FirstTarget());
            } else {
                ChangeState(S::Guard, Player());
            }
            return;
        case S::Attack:
        case S::AreaAttack: {
            if (!CanAttack()) {
                ChangeState(S::Guard, Player());
                return;
            }
            // The half is an integer and the test is strict: with a maximum of 75 the half is 37,
            // so 36 is the first health that counts as badly hurt.
            const bool badlyHurt = mCharacter != nullptr && mCharacter->GetHealth() < mCharacter->GetMaxHealth() / 2;
            if (badlyHurt && CanUseAreaAttack && !hasUsedAreaAttack) {
                // Set before the change: a sweep that ended inside its own start would come back
                // here and otherwise be chosen again.
                hasUsedAreaAttack = true;
                ChangeState(S::AreaAttack, FirstTarget());
            } else {
                ChangeState(S::Attack, FirstTarget());
            }
            return;
        }
        case S::Escape: OnSafeEscape(); return;
        case S::Dead:
            // Reached when the Dead action is over, so the eye stays lit and the kill uncounted
            // until then.
            if (eye != nullptr) eye->SetActive(false);
            CountKill();
            if (myManager != nullptr) myManager->OnActorDeath(&gameObject());
            return;
        // The remaining states, Idle and Guard among them, have no successor; something outside
        // has to change them.
        default: return;
    }
}

void EnemyAI::CountKill() {
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // The message for the three animal types; the tribe replaces it below. It is shown even when
    // there is no save slot to count in.
    MessageNames message = MessageNames::MonsterKilledByVillagers;
    switch (myType) {
        case EnemyType::Wolf:
            if (slot != nullptr) ++slot->wolvesKilled;
            break;
        case EnemyType::Chupacabra:
            if (slot != nullptr) ++slot->chupacabraKilled;
            break;
        case EnemyType::Spider:
            if (slot != nullptr) ++slot->spidersKilled;
            if (GamesServiceNotice* games = GamesServiceNotice::Find("EnemyAI")) {
                games->PostAchievement(std::string(GameServiceIds::killSpider), 100.0, 1);
            }
            break;
        case EnemyType::Tribe:
            if (slot != nullptr) ++slot->tribalsKilled;
            message = MessageNames::ATribesmanFromTheWestWasKilled;
            break;
    }
    if (myManager != nullptr) myManager->ShowMessage(message);
}

void EnemyAI::ProcessStarted(CharacterState state, float procesDuration) {
    if (myManager != nullptr) myManager->TaskStarted(state, procesDuration, nullptr);
}

std::vector<engine::GameObject*> EnemyAI::GetAllTargets() {
    std::vector<engine::GameObject*> targets;
    for (const TrackedObject& target : mTargets) {
        // Skips references whose object is gone but does not prune the list, so a body that has
        // fallen since the last CanAttack may be included.
        if (engine::GameObject* body = target.Get()) targets.push_back(body);
    }
    return targets;
}

void EnemyAI::RecieveCommand(CharacterState action, engine::GameObject* go) {
    // Being dead is the one state that refuses a command; a flight or a sweep is broken off for
    // it.
    if (!IsAlive()) return;
    ChangeState(action, go);
}

int EnemyAI::GetHealth() const { return mCharacter != nullptr ? mCharacter->GetHealth() : 0; }
int EnemyAI::GetMaxHealth() const { return mCharacter != nullptr ? mCharacter->GetMaxHealth() : 0; }

void EnemyAI::AddHealth(int i) {
    if (mCharacter != nullptr) mCharacter->AddHealth(i);
}

void EnemyAI::ResetHealth() {
    if (mCharacter != nullptr) mCharacter->ResetHealth();
}

// ---- Targets, loot, dawn ---------------------------------------------------

bool EnemyAI::CanAttack() {
    // From last to first, so that the positions still to visit stay put. The
    // fallen go too: a dead first target once kept the monster from the
    // living ones touching it.
    for (auto target = mTargets.size(); target-- > 0;) {
        const engine::GameObject* body = mTargets[target].Get();
        const AIInterface* brain = body != nullptr ? body->GetComponent<AIInterface>() : nullptr;
        if (body == nullptr || !body->activeInHierarchy() || (brain != nullptr && !brain->IsAlive())) {
            mTargets.erase(mTargets.begin() + static_cast<long>(target));
        }
    }
    // The list now starts with the earliest target that survived: a dead A followed by a living B
    // leaves B in front and gives true. A body without a brain passes the pruning, so the brain is
    // checked again below.
    const engine::GameObject* first = FirstTarget();
    if (first == nullptr) return false;
    const AIInterface* brain = first->GetComponent<AIInterface>();
    return brain != nullptr && brain->IsAlive();
}

engine::GameObject* EnemyAI::FirstTarget() const { return mTargets.empty() ? nullptr : mTargets.front().Get(); }

engine::GameObject* EnemyAI::Player() const { return myManager != nullptr ? myManager->GetPlayerPosition() : nullptr; }

Resource EnemyAI::GetLoot() const {
    if (mAudio != nullptr) mAudio->PlayLootSound();
    // Rolls of 41 to 99 give the common loot, 59 in 100, and 0 to 40 the rare one. Each call rolls
    // afresh, so a caller must keep the answer rather than ask twice.
    return engine::Random::Range(0, 100) > 40 ? commonLoot : rareLoot;
}

void EnemyAI::OnSafeEscape() {
    // The cast gives null both for a missing manager and for one of another kind; the shared
    // EnemyManager then takes over the clearing.
    EnemyManager* manager = dynamic_cast<EnemyManager*>(myManager);
    if (manager == nullptr) manager = EnemyManager::GetInstance();
    if (manager == nullptr) {
        engine::Log::Warning("monster '", gameObject().name(), "' got away, but no monster manager clears it");
        return;
    }
    manager->RecycleActor(gameObject());
}

void EnemyAI::OnDayPhaseChange(DayPhase newPhase) {
    // A flight already under way is not restarted, and a dead monster stays in Dead so that its
    // kill is still counted.
    if (newPhase != DayPhase::Dawn || !IsAlive() || currentState == CharacterState::Escape) return;
    ChangeState(CharacterState::Escape, nullptr);
}

}  // namespace game
