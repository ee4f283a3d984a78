#pragma once
// What the game controller asks of the player character's brain
// (PlayerStateManager) beyond the actor contract: to start building, to hear
// that crafting is done, its state and its object. The controller (World)
// holds the brain through this, so the rules need not include the actors.

#include "game/Core/AIInterface.h"
#include "game/Core/CharacterState.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerCharacter : public AIInterface {
public:
    virtual void StartBuilding() = 0;
    virtual void OnCraftComplete() = 0;
    virtual CharacterState GetCurrentState() const = 0;
    virtual engine::GameObject& PlayerObject() const = 0;
};

}  // namespace game
