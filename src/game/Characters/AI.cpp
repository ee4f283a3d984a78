/*
 * Runs a villager as a state machine over a table of action objects. ChangeState ends the current
 * action and starts the next one; when an action reports its end, OnStateExit picks the follow-up
 * from the job, the target, the load carried and the place. Day-phase, enemy, thief and
 * insane-worker events, heard while the component is enabled, cut into that loop and can switch
 * the state from outside. The paths share currentState, target and the flags for sleep time,
 * fright and greeting. OnSpawn or InitFromLoadedData has to set the manager first, since the
 * player, the messages and the death reports are all reached through it.
 */
#include "game/Characters/AI.h"

#include <utility>
#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterOutfits.h"
#include "game/Characters/CharacterResources.h"
#include "game/Characters/EnemyManager.h"
#include "game/Characters/FriendlyAIHealthHack.h"
#include "game/Core/ICharacterManager.h"
#include "game/Characters/NameGenerator.h"
#include "game/Characters/WorkerManager.h"
#include "game/Core/MessageNotice.h"
#include "game/World/DayNightController.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

// Without a clock (the dungeon, a bare test scene) it is always day.
DayPhase CurrentPhase() {
    const DayNightController* clock = DayNightController::GetInstance();
    return clock != nullptr ? clock->GetCurrentDayPhase() : DayPhase::Day;
}

// Without a JobManager every hour counts as a working hour, so a bare scene sends nobody to bed
// for the time of day.
bool CanWorkNow(Job job, DayPhase phase) {
    const JobManager* jobs = JobManager::GetInstance();
    return jobs == nullptr || jobs->CanWorkNow(job, phase);
}

// Falls back to Idle without a JobManager; OnDayPhaseChange excludes Idle from its "leave it at
// its work" exit, so such a villager still reaches OnIdle.
CharacterState DefaultAction(Job job) {
    const JobManager* jobs = JobManager::GetInstance();
    return jobs != nullptr ? jobs->GetDefaultAction(job) : CharacterState::Idle;
}

bool IsAnyOf(CharacterState state, std::initializer_list<CharacterState> states) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Stops at the last member instead of running past it: in an enum of 5, index 4 gives min(5, 4) =
// 4.
template <typename E>
E StepUp(E value) {
    return MemberAt<E>(std::min(Index(value) + 1, EnumCount<E> - 1));
}

// The subtraction is done in int so that it can go below zero and be clamped: index 1 less 3 steps
// is -2, which becomes 0. Zero steps leave the value as it is, which Eat relies on when there was
// no food.
template <typename E>
E StepDown(E value, int steps = 1) {
    const auto index = static_cast<int>(Index(value)) - steps;
    return MemberAt<E>(static_cast<std::size_t>(std::max(index, 0)));
}

}  // namespace

AI::AI(ActionTable actions) : actions(std::move(actions)) {}

// Pointers already set by the template are kept and the others are looked up on the same object. A
// missing part is logged here and does not stop the villager from being enabled, so the methods
// below test their pointers again.
void AI::Awake() {
    engine::GameObject& self = gameObject();
    if (mCharacter == nullptr) mCharacter = self.GetComponent<Character>();
    if (mCharacterResources == nullptr) mCharacterResources = self.GetComponent<CharacterResources>();
    if (mCharacterItems == nullptr) mCharacterItems = self.GetComponent<CharacterItems>();
    if (mAudio == nullptr) mAudio = self.GetComponent<CharacterAudio>();
    if (mOutfits == nullptr) mOutfits = self.GetComponent<CharacterOutfits>();
    if (!mCharacter || !mCharacterResources || !mCharacterItems || !mAudio || !mOutfits) {
        engine::Log::Error("villager '", self.name(), "' lacks a body component: it will not act");
    }
}

// The handlers capture this, so the subscriptions must not outlive the component; OnDisable drops
// them. While switched off the villager hears no day phase, and its hunger and energy do not
// climb.
void AI::OnEnable() {
    using Villagers = const std::vector<AI*>*;
    mDayPhaseSubscription = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase p) { OnDayPhaseChange(p); });
    mEnemiesSubscription = EnemyManager::OnEnemiesListUpdate.Subscribe(
        [this](const std::vector<engine::GameObject*>* enemies) { OnEnemyListUpdate(enemies); });
    mThievesSubscription =
        WorkerManager::OnThievesListUpdate.Subscribe([this](Villagers list) { OnThievesListUpdate(list); });
    mInsaneSubscription =
        WorkerManager::OnInsaneListUpdate.Subscribe([this](Villagers list) { OnInsaneListUpdate(list); });
}

void AI::OnDisable() {
    // A sleeper switched off leaves the shelter (its count of users falls).
    if (IAction* current = At(actions, currentState).get()) current->OnActorDisabled();
    mDayPhaseSubscription.Reset();
    mEnemiesSubscription.Reset();
    mThievesSubscription.Reset();
    mInsaneSubscription.Reset();
}

// Ends the running action without starting another, so that the action can still undo in OnExit
// what it set up.
void AI::OnDestroy() {
    if (IAction* current = At(actions, currentState).get()) current->OnExit();
}

// Callers set currentState before this call. If the action is absent or the body incomplete, the
// villager is therefore in the new state with no action running, and nothing will end that state
// from within.
void AI::StartAction(CharacterState state, engine::GameObject* actionTarget) {
    IAction* action = At(actions, state).get();
    if (action == nullptr) {
        engine::Log::Warning("villager '", mName, "' has no action for ", EnumName(state));
        return;
    }
    // OnStart takes the body components by reference, so each pointer must be tested before it is
    // dereferenced.
    if (!mCharacter || !mCharacterResources || !mCharacterItems || !mAudio) return;
    action->OnStart(actionTarget, *mCharacter, *mCharacterItems, *mCharacterResources, *mAudio, *this);
}

// OnExit runs while currentState still names the old state, and OnStart runs when it already names
// the new one. Changing to the same state is a real restart, as with one Attack after another.
// newTarget goes to the action and is not stored: code that wants it remembered assigns target
// itself, and a null newTarget does not clear target.
void AI::ChangeState(CharacterState newState, engine::GameObject* newTarget) {
    if (IAction* current = At(actions, currentState).get()) current->OnExit();
    currentState = newState;
    // The new action may end inside its own start and change state again:
    // nothing may follow this call.
    StartAction(newState, newTarget);
}

// ---- Entering the world -------------------------------------------------

void AI::OnSpawn(ICharacterManager* manager, Hunger status, bool isInDungeon, float leftMaxX, float rightMaxX) {
    // Sets a newcomer up as a rested Wanderer with empty slots and no load, whatever this object
    // was before. The name and trait are made here, while the hunger comes from the caller.
    mName = NameGenerator::CreateNewName();
    mIsInDungeon = isInDungeon;
    mIsSleepTime = false;
    mIsScared = false;
    myManager = manager;
    if (mOutfits != nullptr) mOutfits->Randomize();
    ResetHealth();
    SetLeftAndRightMaxX(leftMaxX, rightMaxX);
    if (mCharacterItems != nullptr) mCharacterItems->ClearAll();
    if (mCharacterResources != nullptr) mCharacterResources->RemoveResouces();
    myType = Job::Wanderer;
    mHungerState = status;
    mEnergyLevel = Energy::WellRested;
    characterTrait = MemberAt<Traits>(static_cast<std::size_t>(engine::Random::Range(0, int(EnumCount<Traits>))));
    if (mCharacter != nullptr) mCharacter->SetStats(characterTrait);
    // Stays false until ProcessEnded reports SayHello; until then NextAfterWork sends the villager
    // back to the greeting instead of to a job.
    mHasGreeted = false;
    // Set directly and not through ChangeState, because there is no earlier action of this life
    // whose OnExit should run.
    currentState = CharacterState::SayHello;
    StartAction(CharacterState::SayHello, target.Get());
    ShowSelection(false);
}

// Rebuilds a saved worker and skips the greeting. The saved job, trait and needs must be in place
// before the starting state is chosen, because that choice reads the job.
void AI::InitFromLoadedData(const WorkerData& data, ICharacterManager* manager, float leftMaxX, float rightMaxX,
                            bool isInDungeon) {
    myManager = manager;
    mName = data.mName;
    mIsInDungeon = isInDungeon;
    if (mOutfits != nullptr) mOutfits->SetOutfits(data.mHatIndex, data.mBodyIndex, data.mShoulderIndex);
    ResetHealth();
    SetLeftAndRightMaxX(leftMaxX, rightMaxX);
    if (mCharacterItems != nullptr) {
        mCharacterItems->hasSlotItems = data.hasSlotItems;
        mCharacterItems->slotItems = data.slotItems;
        mCharacterItems->ItemVisiblityCheck();
    }
    if (mCharacterResources != nullptr) mCharacterResources->RemoveResouces();
    myType = data.mJob;
    mHungerState = data.mHunger;
    mEnergyLevel = data.mEnergy;
    characterTrait = data.mTrait;
    if (mCharacter != nullptr) mCharacter->SetStats(characterTrait);
    mIsScared = false;
    mHasGreeted = true;

    // In the dungeon the start is Idle. In the village, working hours give the job's default
    // action; outside them a Thief escapes, a Wanderer idles and everyone else sleeps.
    CharacterState start = CharacterState::Idle;
    mIsSleepTime = false;
    if (!isInDungeon) {
        mIsSleepTime = !CanWorkNow(myType, CurrentPhase());
        if (!mIsSleepTime) {
            start = DefaultAction(myType);
            // A guard's action needs the player as its target. Player() asks myManager, which is
            // why the manager is assigned at the top.
            if (start == CharacterState::Guard) target = TrackedObject(Player());
        } else if (myType == Job::Thief) {
            start = CharacterState::Escape;
        } else if (myType != Job::Wanderer) {
            start = CharacterState::Sleep;
        }
    }
    currentState = start;
    StartAction(start, target.Get());
    ShowSelection(false);
}

// ---- The contract -------------------------------------------------------

void AI::TakeDamage(int damage) {
    if (!IsAlive()) return;
    // With the hack on, a hit has no effect at all: no sound, no loss of health and no change of
    // state.
    if (const FriendlyAIHealthHack* hack = FriendlyAIHealthHack::GetInstance(); hack && hack->healthHackActiavted) {
        return;
    }
    if (mAudio != nullptr) mAudio->PlayHitSound();
    if (mCharacter == nullptr) return;
    // Armor can cancel a hit but never turn it into healing: damage 5 against armor 8 gives
    // max(-3, 0) = 0. Even then the sound has played and the knock-back below still interrupts the
    // villager.
    mCharacter->ReduceHealth(std::max(damage - mCharacter->GetBaseArmor(), 0));
    // Death is tested before the knock-back, so a fatal hit goes straight to Dead. From then on
    // IsAlive is false and further hits return at the top.
    if (mCharacter->GetHealth() <= 0) {
        ChangeState(CharacterState::Dead, target.Get());
    } else if (CanBeKnockedBack) {
        // When the TakeDamage action ends, NextAfterHit decides between fight and flight. With
        // CanBeKnockedBack off, the current action simply runs on.
        ChangeState(CharacterState::TakeDamage, target.Get());
    }
}

void AI::ProcessStarted(CharacterState state, float procesDuration) {
    if (myManager != nullptr) myManager->TaskStarted(state, procesDuration, this);
}

// The greeting is marked as done before the manager hears of it, so that anything the manager does
// in TaskFinished already meets a greeted villager.
void AI::ProcessEnded(CharacterState state) {
    if (state == CharacterState::SayHello) mHasGreeted = true;
    if (myManager != nullptr) myManager->TaskFinished(state, this);
}

std::vector<engine::GameObject*> AI::GetAllTargets() {
    if (engine::GameObject* current = target.Get()) return {current};
    return {};
}

void AI::RecieveCommand(CharacterState action, engine::GameObject* go) {
    // Orders are not checked against the sleep time, so one can pull a villager out of bed. An
    // Alchemist ignores Revive. A null go means the present target is used; a given go is passed
    // to the action without becoming target.
    if (!IsAlive()) return;
    if (action == CharacterState::Revive && myType == Job::Alchemist) return;
    ChangeState(action, go != nullptr ? go : target.Get());
}

// Without a body both health and maximum are 0, so CanHeal sees full health and does not pick such
// a villager as a patient.
int AI::GetHealth() const { return mCharacter != nullptr ? mCharacter->GetHealth() : 0; }
int AI::GetMaxHealth() const { return mCharacter != nullptr ? mCharacter->GetMaxHealth() : 0; }

void AI::AddHealth(int i) {
    if (mCharacter != nullptr) mCharacter->AddHealth(i);
}

void AI::ResetHealth() {
    if (mCharacter != nullptr) mCharacter->ResetHealth();
}

void AI::OnIdle() {
    // The common way back to normal life after a break. It reads mIsSleepTime, so that flag must
    // be up to date before the call, as OnDayPhaseChange and TakeOnJob see to.
    if (!IsAlive()) return;
    if (mIsInDungeon) {
        // No night, no job and no work place down there: waking up would only
        // lead to the village work (a guard's round, the cauldron).
        ChangeState(CharacterState::Idle, nullptr);
        return;
    }
    if (mIsSleepTime) {
        // A Wanderer has no bed to go to and stays in whatever state it is in.
        if (myType == Job::Wanderer) return;
        ChangeState(myType == Job::Thief ? CharacterState::Escape : CharacterState::Sleep, target.Get());
        return;
    }
    // An Exhausted villager is left alone, because RaiseEnergy has just sent it to Sleep and a
    // Wakeup would break that off. At the next phase the sleep lowers its energy one step, and
    // this line then wakes it if its job has working hours.
    if (mEnergyLevel != Energy::Exhausted) ChangeState(CharacterState::Wakeup, target.Get());
}

// ---- What comes next when an action ends ---------------------------------

void AI::OnStateExit() {
    using S = CharacterState;
    // currentState still names the action that has just ended, and the follow-up depends on it.
    switch (currentState) {
        case S::SayHello:
        case S::Talking:
        case S::Exploration:
        case S::Raid:
        case S::ScaredRun: return;  // the action or the manager decides
        case S::TakeDamage: NextAfterHit(); return;
        case S::Attack: NextAfterBlow(); return;
        case S::Steal:
            ShowMessage(MessageNames::VillagerStoleResources);
            ChangeState(S::Escape, target.Get());
            return;
        // Eats but changes no state: the villager stays in Sleep until something else, such as the
        // next day phase, moves it on.
        case S::Sleep: Eat(); return;
        case S::Escape:
            // Got away: gone from the settlement for good.
            if (myManager != nullptr) myManager->OnActorDeath(&gameObject());
            return;
        case S::Dead: NextAfterDeath(); return;
        case S::Heal:
            // CanHeal also stores the patient it finds in target, so Heal repeats with a new
            // patient until nobody is left. The target is then cleared so that the next action is
            // not handed the last patient.
            if (CanHeal()) {
                ChangeState(S::Heal, target.Get());
                return;
            }
            target = {};
            if (myManager != nullptr) myManager->ResetActions();
            OnIdle();
            return;
        default: NextAfterWork(); return;
    }
}

void AI::NextAfterHit() {
    using S = CharacterState;
    // These two jobs do not fight back. They run with the player as target, whatever hit them.
    if (myType == Job::Wanderer || myType == Job::Alchemist) {
        ChangeState(S::ScaredRun, Player());
        return;
    }
    // The opponent has gone, been switched off or died, so there is nothing to fight or flee from.
    if (!CanAttack()) {
        target = {};
        OnIdle();
        return;
    }
    // Once scared, a villager flees after every hit until OnEnemyListUpdate receives an empty or
    // null list and clears the flag.
    if (mIsScared) {
        ChangeState(S::ScaredRun, target.Get());
        return;
    }
    // The half is an integer division: with a maximum of 25 it is 12, so health 12 is not yet
    // wounded and 11 is.
    const bool wounded = mCharacter != nullptr && mCharacter->GetHealth() < mCharacter->GetMaxHealth() / 2;
    // The roll is made for the wounded who are not Brave; 81 or more means flight, 80 or less
    // fights on.
    if (wounded && characterTrait != Traits::Brave && engine::Random::Range(0, 100) >= 81) {
        mIsScared = true;
        ChangeState(S::ScaredRun, target.Get());
        return;
    }
    ChangeState(S::Attack, target.Get());
}

void AI::NextAfterBlow() {
    using S = CharacterState;
    // An Insane worker turns on the player after each blow, with no test of whether the player can
    // be attacked.
    if (myType == Job::Insane) {
        target = TrackedObject(Player());
        ChangeState(S::Attack, target.Get());
    } else if (CanAttack()) {
        ChangeState(S::Attack, target.Get());
    } else {
        target = {};
        // The fight is over: a Guard goes back to its round with the player as target, a Thief
        // resumes its escape and others return through OnIdle.
        if (myType == Job::Guard) {
            ChangeState(S::Guard, Player());
        } else if (myType == Job::Thief) {
            ChangeState(S::Escape, nullptr);
        } else {
            OnIdle();
        }
    }
}

void AI::NextAfterDeath() {
    if (myType == Job::Insane) {
        ShowMessage(MessageNames::MadWorkerKilledByVillagers);
    } else if (myType == Job::Thief) {
        ShowMessage(MessageNames::ThiefKilledByVillagers);
        // The loot goes back where the thief fell.
        ResourceManager* stock = ResourceManager::GetInstance();
        // IsCarrying also proves that mCharacterResources is set, which the next line relies on.
        if (IsCarrying() && stock != nullptr) {
            stock->AddResource(mCharacterResources->GetResourceType(), mCharacterResources->GetResourceQuantity(),
                               transform().position());
        }
    } else {
        ShowMessage(MessageNames::VillagersKilledNyMonsters);
    }
    // Reported last, after the load and the position have been read from the body.
    if (myManager != nullptr) myManager->OnActorDeath(&gameObject());
}

void AI::NextAfterWork() {
    // The order of these tests matters: the dungeon overrules everything, a load is brought away
    // before anything new begins, an unfinished greeting comes next and the job comes last. The
    // time of day is not looked at here; a phase change sends villagers to bed.
    if (mIsInDungeon) {
        // A walk, a cheer or a reading done: wait for the leader's next order.
        ChangeState(CharacterState::Idle, nullptr);
        return;
    }
    if (IsCarrying()) {
        ChangeState(myType == Job::Thief ? CharacterState::Escape : CharacterState::DepositResources, target.Get());
        return;
    }
    if (!mHasGreeted) {
        // Its greeting broken off (a bite, a fright): on to the fire again.
        ChangeState(CharacterState::SayHello, target.Get());
        return;
    }
    const CharacterState work = DefaultAction(myType);
    ChangeState(work, work == CharacterState::Guard ? Player() : target.Get());
}

// ---- Needs ---------------------------------------------------------------

void AI::Eat() {
    // The flag allows one meal a night even if the villager goes to sleep several times.
    // OnDayPhaseChange clears it at dusk, right after raising the hunger.
    if (hasAttemptedToEatTonight || myType == Job::Exploerer) return;
    hasAttemptedToEatTonight = true;
    if (mHungerState == Hunger::WellFed) {
        ResetHealth();
        return;
    }
    int eaten = 0;
    if (ResourceManager* stock = ResourceManager::GetInstance()) {
        // The hunger value is the amount of Food asked for, and the amount obtained is the number
        // of steps gained. At value 3 with 2 received, StepDown leads to 1 and the villager sleeps
        // hungry. Without a ResourceManager nothing is eaten.
        eaten = stock->RemoveResource(Resource::Food, static_cast<int>(mHungerState), transform().position());
    }
    mHungerState = StepDown(mHungerState, eaten);
    switch (mHungerState) {
        case Hunger::WellFed: ResetHealth(); return;
        // Hunger reaches this step at dusk, but death is decided here, after the meal: even one
        // Food received moves the villager off the last step and saves it for this night.
        case Hunger::Dead:
            // Starved in its sleep: it never enters the state Dead.
            if (myManager != nullptr) myManager->OnActorDeath(&gameObject());
            ShowMessage(MessageNames::VillagersDiedOfHunger);
            return;
        default: ShowMessage(MessageNames::VillagersSleptHungry); return;
    }
}

void AI::RaiseEnergy() {
    // StepUp stops at Exhausted, so a villager still awake at that step is sent to bed again at
    // the next phase.
    mEnergyLevel = StepUp(mEnergyLevel);
    if (mEnergyLevel != Energy::Exhausted) return;
    ChangeState(CharacterState::Sleep, target.Get());
    ShowMessage(MessageNames::TiredVillagerWentToSleep);
}

void AI::OnDayPhaseChange(DayPhase newPhase) {
    if (!IsAlive() || myType == Job::Wanderer) return;
    if (myType == Job::Exploerer) {
        // Explorers have no needs. One given the job after hours went to bed,
        // though, and wakes when its hours come, to set sail.
        if (currentState != CharacterState::Sleep) return;
        mIsSleepTime = !CanWorkNow(myType, newPhase);
        if (!mIsSleepTime) OnIdle();
        return;
    }
    // Only sleep lowers the step. A villager that is escaping is left entirely undisturbed, and
    // one reading the ancient script neither tires nor recovers.
    if (currentState == CharacterState::Sleep) {
        mEnergyLevel = StepDown(mEnergyLevel);
    } else if (currentState == CharacterState::Escape) {
        return;
    } else if (currentState != CharacterState::ReadAncientScript) {
        RaiseEnergy();
    }
    // Must come before the OnIdle below: that call may put the villager to bed, and the meal there
    // has to see the raised hunger and the cleared flag.
    if (newPhase == DayPhase::Dusk) {
        mHungerState = StepUp(mHungerState);
        hasAttemptedToEatTonight = false;
        // The checks are routines that wait, so they are started on an active object only. Honest
        // villagers are never tested for theft.
        const bool active = gameObject().activeInHierarchy();
        if (characterTrait != Traits::Honest && active) StartRoutine(ThiefCheck());
        if (myType == Job::StudyingTexts && active) StartRoutine(AlchemistCheck());
    }
    mIsSleepTime = !CanWorkNow(myType, newPhase);
    // A phase change within working hours leaves a villager at its job's work
    // to finish the run: restarting it at every change meant a run longer
    // than a phase (a herdsman's or tanner's with a bag: 30 and 45 s against
    // 30-s phases) never finished, and the food or skins it had taken were lost.
    if (!mIsSleepTime && currentState == DefaultAction(myType) && currentState != CharacterState::Idle) return;
    OnIdle();
}

// An eighth of a day after dusk the hungry may turn to theft: the hungrier,
// the likelier (never when only a little hungry, 1 in 3 when it has not
// eaten in days, 1 in 2 when starving).
engine::Routine AI::ThiefCheck() {
    const DayNightController* clock = DayNightController::Find("AI::ThiefCheck");
    if (clock == nullptr) co_return;
    // The hunger is read after this wait, so a meal eaten in the meantime counts. With a cycle of
    // 240 s the wait is 30 s.
    co_await engine::WaitForSeconds{clock->dayCycleLength * 0.125f};
    float limit = 0.0f;
    switch (mHungerState) {
        case Hunger::LittleHungry: limit = 50.0f; break;
        case Hunger::HasNotEatenInDays: limit = 75.0f; break;
        case Hunger::Starving: limit = 100.0f; break;
        default: co_return;
    }
    // The roll between 0 and the limit has to exceed 50: at 50 it cannot, at 75 the chance is
    // 25/75, at 100 it is 50/100. The villager may have died during the wait, so that is tested
    // first.
    if (!IsAlive() || engine::Random::Range(0.0f, limit) <= 50.0f) co_return;
    if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) ++slot->numberOfTheives;
    if (mCharacter != nullptr) mCharacter->SetHalfHealth();
    // The job has to change before the state, since everything that follows the theft, from Escape
    // to the message at its death, depends on the job being Thief.
    TakeOnJob(Job::Thief);
    ChangeState(CharacterState::Steal, target.Get());
}

// An eighth of a day after dusk a student of the ancient texts either
// understands them (the wise) or loses its mind over them.
engine::Routine AI::AlchemistCheck() {
    const DayNightController* clock = DayNightController::Find("AI::AlchemistCheck");
    if (clock == nullptr) co_return;
    co_await engine::WaitForSeconds{clock->dayCycleLength * 0.125f};
    // Tested again after the wait, because a dead villager must not be given a new job and state.
    if (!IsAlive()) co_return;
    MessageNotice* messages = MessageNotice::Find("AI");
    if (characterTrait == Traits::Wise) {
        if (messages != nullptr) messages->ShowMessage(MessageNames::WorkerBecomesAlchemist);
        TakeOnJob(Job::Alchemist);
        OnIdle();
        co_return;
    }
    if (messages != nullptr) messages->ShowMessage(MessageNames::WorkerBecomesInsane);
    if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) ++slot->numberOfInsaneWorkers;
    TakeOnJob(Job::Insane);
    // Stored as well as passed on, because NextAfterHit judges by target whether the fight can go
    // on.
    target = TrackedObject(Player());
    ChangeState(CharacterState::Attack, target.Get());
}

// ---- Threats -------------------------------------------------------------

void AI::OnEnemyListUpdate(const std::vector<engine::GameObject*>* enemies) {
    using S = CharacterState;
    // Sleepers, those escaping and the dead take no notice of monsters, in either direction.
    if (IsAnyOf(currentState, {S::Sleep, S::Escape, S::Dead})) return;
    // Null and empty differ. Both clear the target and the fright, but null sends fighters and
    // runners back to Guard without a cheer, while an empty list makes them, and those on guard,
    // celebrate.
    if (enemies == nullptr || enemies->empty()) {
        target = {};
        mIsScared = false;
        if (enemies == nullptr && IsAnyOf(currentState, {S::Attack, S::ScaredRun})) {
            ChangeState(S::Guard, Player());
        } else if (enemies != nullptr && (IsAnyOf(currentState, {S::Guard, S::Attack, S::ScaredRun}) ||
                                          (mIsInDungeon && currentState == S::Idle))) {
            // In the dungeon a member standing by after its own kill cheers too.
            ChangeState(S::Celebrate, nullptr);
        }
        return;
    }
    // Other jobs ignore the monsters until they are hit. Each update aims at the first entry and
    // restarts the attack, even for one already fighting.
    if (myType == Job::Guard || myType == Job::Warrior) {
        target = TrackedObject(enemies->front());
        ChangeState(S::Attack, target.Get());
    }
}

void AI::OnThievesListUpdate(const std::vector<AI*>* thieves) { OnThreatList(thieves); }

void AI::OnInsaneListUpdate(const std::vector<AI*>* insane) { OnThreatList(insane); }

void AI::OnThreatList(const std::vector<AI*>* list) {
    // Shared by the thief and the insane lists; guards alone respond. Sleep is not excluded here,
    // so a guard in bed gets up for such a threat.
    if (myType != Job::Guard || !IsAlive()) return;
    if (list != nullptr && !list->empty() && list->front() != nullptr) {
        target = TrackedObject(&list->front()->gameObject());
        ChangeState(CharacterState::Attack, target.Get());
        return;
    }
    target = {};
    // A guard that was not fighting keeps its current action when the threat ends.
    if (currentState == CharacterState::Attack) ChangeState(CharacterState::Guard, Player());
}

// ---- Jobs and items ------------------------------------------------------

void AI::TakeOnJob(Job type) {
    // The state is left alone here, so the old job's action keeps running until the caller calls
    // OnIdle or ChangeState.
    myType = type;
    const JobManager* jobs = JobManager::GetInstance();
    if (mCharacterItems != nullptr && jobs != nullptr) {
        for (ItemSlot slot : {ItemSlot::Armor, ItemSlot::CarryItem, ItemSlot::LeftHand, ItemSlot::RightHand}) {
            // Each slot is checked against the new job, and what it cannot use goes back to the
            // inventory; items that fit stay on.
            const std::optional<Item> held = GetItemInSlot(slot);
            if (held && !jobs->CanAcceptItem(type, *held, slot)) TransferItemToInventory(*held, slot);
        }
    }
    if (mAudio != nullptr) mAudio->PlayChangeJobSound();
    if (WorkerManager* population = WorkerManager::GetInstance()) population->OnChangeJob(*this, type);
    // Working hours depend on the job, so the flag is worked out again for the OnIdle that may
    // follow.
    mIsSleepTime = !CanWorkNow(type, CurrentPhase());
}

void AI::TakeItem(Item type) {
    if (mCharacterItems != nullptr) mCharacterItems->AddItem(type);
}

void AI::TransferItemToInventory(Item type, ItemSlot slot) {
    if (mCharacterItems != nullptr) mCharacterItems->RemoveItem(type, slot);
    if (ItemsManager* items = ItemsManager::GetInstance()) items->AddItem(type, 1);
}

bool AI::HasItemInSlot(ItemSlot slot) const {
    return mCharacterItems != nullptr && !mCharacterItems->isSlotEmpty(slot);
}

std::optional<Item> AI::GetItemInSlot(ItemSlot slot) const {
    if (mCharacterItems == nullptr) {
        // Static, so shared by all villagers: the warning appears once in a run of the program,
        // not once for each worker.
        static bool reported = false;
        if (!reported) {
            reported = true;
            engine::Log::Warning("worker '", mName, "' has no items component (CharacterItems); its slots hold nothing");
        }
        return std::nullopt;
    }
    if (mCharacterItems->isSlotEmpty(slot)) return std::nullopt;
    return At(mCharacterItems->slotItems, slot);
}

bool AI::HasItemInSlot(Item type, ItemSlot slot) const {
    return mCharacterItems != nullptr && mCharacterItems->HasItemInSlot(type, slot);
}

// The target has to exist, be active and carry a living AIInterface; an object without that
// interface cannot be attacked.
bool AI::CanAttack() const {
    const engine::GameObject* current = target.Get();
    if (current == nullptr || !current->activeInHierarchy()) return false;
    const AIInterface* other = current->GetComponent<AIInterface>();
    return other != nullptr && other->IsAlive();
}

bool AI::CanHeal() {
    // On success this also changes target, so it is more than a question. The player comes first;
    // after that the first fitting worker in the manager's order is taken, not the most badly
    // hurt.
    engine::GameObject* player = Player();
    if (const AIInterface* leader = player != nullptr ? player->GetComponent<AIInterface>() : nullptr) {
        // The player character's own state is not known here yet: a player
        // below full health counts as not being revived.
        if (leader->GetHealth() < leader->GetMaxHealth()) {
            target = TrackedObject(player);
            return true;
        }
    }
    if (myManager == nullptr) return false;
    for (AI* worker : myManager->GetAllWorkers()) {
        if (worker == nullptr || worker == this || !worker->IsAlive()) continue;
        if (!worker->gameObject().activeInHierarchy()) continue;
        // Thieves and insane workers are not treated, however badly they are hurt.
        if (worker->myType == Job::Thief || worker->myType == Job::Insane) continue;
        if (worker->GetHealth() >= worker->GetMaxHealth() || worker->currentState == CharacterState::Revive) continue;
        target = TrackedObject(&worker->gameObject());
        return true;
    }
    return false;
}

void AI::ShowSelection(bool value) {
    if (selectionIndicator != nullptr) selectionIndicator->SetActive(value);
}

void AI::SetLeftAndRightMaxX(float leftX, float rightX) {
    if (mCharacter == nullptr) return;
    mCharacter->SetLeftMostXPoint(leftX);
    mCharacter->SetRightMostXPoint(rightX);
}

// Null without a manager, so callers that look into the player, as CanHeal does, must test the
// result.
engine::GameObject* AI::Player() const { return myManager != nullptr ? myManager->GetPlayerPosition() : nullptr; }

bool AI::IsCarrying() const { return mCharacterResources != nullptr && mCharacterResources->GetResourceQuantity() > 0; }

void AI::ShowMessage(MessageNames message) const {
    if (myManager != nullptr) myManager->ShowMessage(message);
}

}  // namespace game
