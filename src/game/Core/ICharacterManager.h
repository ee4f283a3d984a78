#pragma once
// What every manager of actors offers to the actors it spawns: the game
// controller for the player character, the worker, visitor and monster
// managers, and the dungeon's manager. Actors report their deaths, messages
// and timed work here and ask for the player character and the workers.

#include <cstdint>
#include <vector>

#include "game/Core/CharacterState.h"

namespace engine {
class GameObject;
}

namespace game {

class AI;
// The message keys live with the language tables (game/Core/MessageNames.h).
enum class MessageNames : std::int32_t;

class ICharacterManager {
public:
    virtual ~ICharacterManager() = default;

    // The actor has died or left the world for good.
    virtual void OnActorDeath(engine::GameObject* dead) = 0;
    // The player character's object (guards follow it, the panicked run to it).
    virtual engine::GameObject* GetPlayerPosition() = 0;
    virtual void ShowMessage(MessageNames type) = 0;
    // What the task buttons hear of the actors (whether the player may
    // attack, the tasks' timers); a manager without buttons lets them pass.
    virtual void CanAttack() {}
    virtual void CannotAttack() {}
    virtual void ResetActions() {}
    // ai is null when the actor is not a villager.
    virtual void TaskStarted(CharacterState /*action*/, float /*time*/, AI* /*ai*/) {}
    virtual void TaskFinished(CharacterState /*action*/, AI* /*ai*/) {}
    // The manager's workers; an empty list when it has none.
    virtual const std::vector<AI*>& GetAllWorkers() const = 0;
};

}  // namespace game
