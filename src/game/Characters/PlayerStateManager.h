#pragma once
// The brain of the player character, the leader who walks the village (and
// the dungeon) doing the tasks the player picks. It has no needs and no job:
// it does what it is told, one task at a time, and otherwise idles. Tasks that
// must be finished first (reeling from a hit, a blow, a building, skinning)
// drop any command given meanwhile. It reports to its manager: the game
// controller in the village, the dungeon's manager in the dungeon.
//
// It watches the lists of monsters, thieves and the insane: the first of the
// last list announced becomes its target, and the Attack task is offered
// while that target can be fought. Hits cost it their full damage (no armour,
// no knock-back); at 0 health it dies and the game is over.
//
// Build order on its object: the body area (TriggerBox2D), the Animator and
// the body components (Character, CharacterResources, CharacterItems,
// CharacterAudio) first, so that Awake finds them.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/IAction.h"
#include "game/Core/TrackedObject.h"
#include "game/Core/AIInterface.h"
#include "game/Core/PlayerCharacter.h"

namespace game {

class AI;
class Character;
class CharacterAudio;
class CharacterItems;
class CharacterResources;
class DamageFlashNotice;

class PlayerStateManager : public engine::Component, public PlayerCharacter {
public:
    // Template values; the body components are found beside it when not set.
    Character* playerCharacter = nullptr;
    CharacterItems* playerItems = nullptr;
    CharacterResources* playerResources = nullptr;
    CharacterAudio* mAudio = nullptr;
    DamageFlashNotice* damageIndicator = nullptr;  // may be absent

    // The template that builds the actor hands over its action objects
    // (ActionFactory::Create...Actions()).
    explicit PlayerStateManager(ActionTable actions);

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
    // Dropped while the player character must finish what it does (see above).
    void RecieveCommand(CharacterState action, engine::GameObject* go) override;
    int GetHealth() const override;
    int GetMaxHealth() const override;
    void AddHealth(int i) override;
    void ResetHealth() override;
    void OnIdle() override { ChangeState(CharacterState::Idle, nullptr); }

    // Ends the current action, then starts newState's with target; entering
    // Idle also returns the task buttons to rest.
    void ChangeState(CharacterState newState, engine::GameObject* target);
    void StartBuilding() override;
    void OnCraftComplete() override {}
    // The target exists, is active and lives.
    bool CanAttack() const;
    void SetLeftAndRightMaxX(float leftX, float rightX);

    void OnEnemiesListUpdate(const std::vector<engine::GameObject*>* enemies);
    void OnThievesListUpdate(const std::vector<AI*>* thieves);
    void OnInsaneListUpdate(const std::vector<AI*>* insane);

    CharacterState GetCurrentState() const override { return currentState; }
    engine::GameObject& PlayerObject() const override { return gameObject(); }
    engine::GameObject* GetTarget() const { return mTarget.Get(); }
    ICharacterManager* GetManager() const { return myManager; }

private:
    void StartAction(CharacterState state, engine::GameObject* target);
    void OnThreat(engine::GameObject* first);
    void IdleOrDeliver();
    bool IsCarrying() const;

    ActionTable actions;
    TrackedObject mTarget;
    CharacterState currentState = CharacterState::Idle;
    ICharacterManager* myManager = nullptr;
    engine::Subscription mEnemiesSubscription;
    engine::Subscription mThievesSubscription;
    engine::Subscription mInsaneSubscription;
};

}  // namespace game
