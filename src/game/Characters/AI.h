#pragma once
// The brain of every villager: wanderers and workers, visiting strangers and
// the dungeon party. It holds the villager's name, job, trait, hunger and
// energy, keeps one current state and runs that state's action, and when an
// action ends decides what comes next from the job, the time of day, its
// needs and the threats around it. It reacts to the day phase, to the lists
// of monsters, thieves and insane workers, and to hits, and reports to its
// manager (ICharacterManager).
//
// Needs follow two ladders: at every dusk hunger rises one step, and after
// the night's sleep the villager eats as many Food as its hunger step (a
// villager that reaches the last step starves); energy rises one step per
// phase awake and falls one per phase asleep, and an exhausted villager falls
// asleep wherever it is. Wanderers and explorers have no needs.
//
// A newcomer belongs to the village only once it has greeted the fire. One
// whose greeting a fright broke off walks back to the fire when it calms
// down, instead of idling outside the worker list for good.
//
// Build order on the villager's object: the body components first (Character,
// CharacterResources, CharacterOutfits, CharacterItems, CharacterAudio), so
// that Awake finds them.

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "game/Core/IAction.h"
#include "game/Core/TrackedObject.h"
#include "game/Core/AIInterface.h"
#include "game/Core/MessageNames.h"
#include "game/Core/DayPhase.h"
#include "game/Core/Energy.h"
#include "game/Core/Item.h"
#include "game/Core/ItemSlot.h"
#include "game/Core/Job.h"
#include "game/Core/Traits.h"
#include "game/Core/WorkerData.h"

namespace game {

class Character;
class CharacterAudio;
class CharacterItems;
class CharacterOutfits;
class CharacterResources;

class AI : public engine::Component, public AIInterface {
public:
    // Who the villager is (saved with the worker).
    std::string mName;
    Hunger mHungerState = Hunger::WellFed;
    Energy mEnergyLevel = Energy::WellRested;
    Traits characterTrait = Traits::Hardworking;
    Job myType = Job::Wanderer;
    bool hasAttemptedToEatTonight = false;

    // Template values; the body components are found beside it when not set.
    Character* mCharacter = nullptr;
    CharacterResources* mCharacterResources = nullptr;
    CharacterItems* mCharacterItems = nullptr;
    CharacterAudio* mAudio = nullptr;
    CharacterOutfits* mOutfits = nullptr;
    engine::GameObject* selectionIndicator = nullptr;
    bool CanBeKnockedBack = true;

    // The template that builds the actor hands over its action objects
    // (ActionFactory::Create...Actions()).
    explicit AI(ActionTable actions);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The actor contract.
    void OnSpawn(ICharacterManager* manager, Hunger status, bool isInDungeon, float leftMaxX,
                 float rightMaxX) override;
    void TakeDamage(int damage) override;
    void OnStateExit() override;
    bool IsAlive() const override { return currentState != CharacterState::Dead; }
    void ProcessStarted(CharacterState state, float procesDuration) override;
    void ProcessEnded(CharacterState state) override;
    std::vector<engine::GameObject*> GetAllTargets() override;
    void RecieveCommand(CharacterState action, engine::GameObject* go) override;
    int GetHealth() const override;
    int GetMaxHealth() const override;
    void AddHealth(int i) override;
    void ResetHealth() override;
    void OnIdle() override;

    // Ends the current action, then starts newState's with target.
    void ChangeState(CharacterState newState, engine::GameObject* newTarget);
    void InitFromLoadedData(const WorkerData& data, ICharacterManager* manager, float leftMaxX, float rightMaxX,
                            bool isInDungeon);
    // Changes the job; the caller then calls OnIdle or sets a state.
    void TakeOnJob(Job type);
    void TakeItem(Item type);
    void TransferItemToInventory(Item type, ItemSlot slot);
    bool HasItemInSlot(ItemSlot slot) const;
    // The item the slot holds; nothing for an empty slot. A worker without
    // its items component (CharacterItems) holds nothing, and the first such
    // question logs which worker lacks it.
    std::optional<Item> GetItemInSlot(ItemSlot slot) const;
    bool HasItemInSlot(Item type, ItemSlot slot) const;
    bool CanAttack() const;
    // Finds a patient among the player character and the manager's workers.
    bool CanHeal();
    void ShowSelection(bool value);
    void SetLeftAndRightMaxX(float leftX, float rightX);

    void OnDayPhaseChange(DayPhase newPhase);
    void OnEnemyListUpdate(const std::vector<engine::GameObject*>* enemies);
    void OnThievesListUpdate(const std::vector<AI*>* thieves);
    void OnInsaneListUpdate(const std::vector<AI*>* insane);

    CharacterState GetCurrentState() const { return currentState; }
    engine::GameObject* GetTarget() const { return target.Get(); }
    ICharacterManager* GetManager() const { return myManager; }
    bool IsSleepTime() const { return mIsSleepTime; }
    bool IsScared() const { return mIsScared; }
    bool IsInDungeon() const { return mIsInDungeon; }
    IAction* GetAction(CharacterState state) const { return At(actions, state).get(); }

private:
    void StartAction(CharacterState state, engine::GameObject* actionTarget);
    void NextAfterHit();
    void NextAfterBlow();
    void NextAfterDeath();
    void NextAfterWork();
    void Eat();
    void RaiseEnergy();
    void OnThreatList(const std::vector<AI*>* list);
    engine::GameObject* Player() const;
    bool IsCarrying() const;
    void ShowMessage(MessageNames message) const;
    engine::Routine ThiefCheck();
    engine::Routine AlchemistCheck();

    ActionTable actions;
    CharacterState currentState = CharacterState::Idle;
    TrackedObject target;
    ICharacterManager* myManager = nullptr;
    bool mIsSleepTime = false;
    bool mIsScared = false;
    // A party member down in the dungeon has no job there: between the
    // manager's orders it stands by instead of going back to its work.
    bool mIsInDungeon = false;
    // The first greeting of the fire is done (saved workers have long done it).
    bool mHasGreeted = true;
    engine::Subscription mDayPhaseSubscription;
    engine::Subscription mEnemiesSubscription;
    engine::Subscription mThievesSubscription;
    engine::Subscription mInsaneSubscription;
};

}  // namespace game
