#pragma once
// What every actor's brain offers to the actions it runs and to the manager
// it answers to: villagers (AI), the player character and monsters all
// implement it, so an action or a blow never needs to know whom it serves.
// Components implement it beside engine::Component; find it on an object
// with GetComponent<AIInterface>().

#include <vector>

#include "game/Core/CharacterState.h"
#include "game/Core/Hunger.h"

namespace engine {
class GameObject;
}

namespace game {

class ICharacterManager;

class AIInterface {
public:
    virtual ~AIInterface() = default;

    // The actor (new or recycled) enters the world under manager, with walking bounds.
    virtual void OnSpawn(ICharacterManager* manager, Hunger status, bool isInDungeon, float leftMaxX,
                         float rightMaxX) = 0;
    virtual void TakeDamage(int damage) = 0;
    // The running action has finished; called by the action as its very last step.
    virtual void OnStateExit() = 0;
    virtual bool IsAlive() const = 0;
    // The action's timed work has begun (procesDuration seconds) or ended.
    virtual void ProcessStarted(CharacterState state, float procesDuration) = 0;
    virtual void ProcessEnded(CharacterState state) = 0;
    virtual std::vector<engine::GameObject*> GetAllTargets() = 0;
    // An order of a state with a target; a null go means the current target.
    virtual void RecieveCommand(CharacterState action, engine::GameObject* go) = 0;
    virtual int GetHealth() const = 0;
    virtual int GetMaxHealth() const = 0;
    virtual void AddHealth(int i) = 0;
    virtual void ResetHealth() = 0;
    // Re-decide what to do now (after a job or equipment change).
    virtual void OnIdle() = 0;
};

}  // namespace game
