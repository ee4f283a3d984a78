#pragma once
// The brain of one monster, in the village and in the dungeon. A new (or
// recycled) monster walks to the Hearthglow, then patrols around the player
// character; whoever it touches, villager or player, becomes a target and is
// attacked at once. After every blow it strikes again while its first target
// lives, and once, when its health first drops below half, a monster that has
// an area attack uses it. At dawn it flees to the edge of its range and is
// cleared; when it dies the save slot counts the kill.
//
// A hit costs it the damage less its armour; while it sweeps (area attack) it
// takes no damage at all. A fleeing monster keeps fleeing when hit: a blow
// landed on it at dawn must not turn it back into the village for the day.
//
// Build order on the monster's object: the body area (TriggerBox2D), the
// Animator and the body components (Character, CharacterResources,
// CharacterItems, CharacterAudio) first, so that Awake finds them.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/IAction.h"
#include "game/Core/TrackedObject.h"
#include "game/Core/AIInterface.h"
#include "game/Core/DayPhase.h"
#include "game/Core/EnemyType.h"
#include "game/Core/Resource.h"

namespace game {

class Character;
class CharacterAudio;
class CharacterItems;
class CharacterResources;

class EnemyAI : public engine::Component, public AIInterface {
public:
    // Template values.
    EnemyType myType = EnemyType::Wolf;
    Resource commonLoot = Resource::Skin;  // what skinning yields
    Resource rareLoot = Resource::Skin;
    bool CanBeKnockedBack = true;
    bool CanUseAreaAttack = false;
    engine::GameObject* eye = nullptr;  // glows while alive (optional)

    // The template that builds the actor hands over its action objects
    // (ActionFactory::Create...Actions()).
    explicit EnemyAI(ActionTable actions);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::TriggerBox2D& other) override;
    void OnTriggerExit2D(engine::TriggerBox2D& other) override;

    // The actor contract.
    void OnSpawn(ICharacterManager* manager, Hunger status, bool isInDungeon, float leftMaxX,
                 float rightMaxX) override;
    void TakeDamage(int damage) override;
    void OnStateExit() override;
    bool IsAlive() const override { return currentState != CharacterState::Dead; }
    void ProcessStarted(CharacterState state, float procesDuration) override;
    void ProcessEnded(CharacterState /*state*/) override {}
    std::vector<engine::GameObject*> GetAllTargets() override;
    void RecieveCommand(CharacterState action, engine::GameObject* go) override;
    int GetHealth() const override;
    int GetMaxHealth() const override;
    void AddHealth(int i) override;
    void ResetHealth() override;
    void OnIdle() override {}

    // Ends the current action, then starts newState's with target.
    void ChangeState(CharacterState newState, engine::GameObject* target);
    // Drops the targets that are gone or inactive; true when the first one left lives.
    bool CanAttack();
    // Asked by the skinning action: above 40 of 0..99 the common loot.
    Resource GetLoot() const;
    // It got away at dawn: its manager clears it.
    void OnSafeEscape();
    void OnDayPhaseChange(DayPhase newPhase);

    CharacterState GetCurrentState() const { return currentState; }
    bool HasUsedAreaAttack() const { return hasUsedAreaAttack; }
    ICharacterManager* GetManager() const { return myManager; }
    engine::Vector3 GetSpawnPosition() const { return spawnPos; }

private:
    void StartAction(CharacterState state, engine::GameObject* target);
    engine::GameObject* FirstTarget() const;
    engine::GameObject* Player() const;
    void ArmTribalWarrior(int day);
    void CountKill();

    ActionTable actions;
    Character* mCharacter = nullptr;
    CharacterResources* mCharacterResources = nullptr;
    CharacterItems* mCharacterItems = nullptr;
    CharacterAudio* mAudio = nullptr;
    ICharacterManager* myManager = nullptr;
    engine::Vector3 spawnPos{};
    std::vector<TrackedObject> mTargets;
    CharacterState currentState = CharacterState::Idle;
    bool hasUsedAreaAttack = false;
    engine::Subscription mDayPhaseSubscription;
};

}  // namespace game
