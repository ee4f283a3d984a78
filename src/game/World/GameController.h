#pragma once
// The village's link between the interface and the player character. It
// spawns the player character on the first frame, turns the tasks picked in
// the task panel into commands, starts construction and crafting orders, and
// is the player character's manager: the player's task reports become task
// panel changes, titan upgrades paid in sun stones and scene changes, and its
// death ends the game (the game-over screen, the defeat music, and the loss of
// a hardcore slot).

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/ICharacterManager.h"
#include "game/Core/Building.h"
#include "game/Core/DayPhase.h"
#include "game/Core/Item.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerCharacter;

class GameController : public engine::Component, public ICharacterManager {
public:
    static GameController* GetInstance() { return mInstance; }

    // Scene values.
    PlayerCharacter* mPlayer = nullptr;
    engine::GameObject* leftEdge = nullptr;  // the player character's walking bounds
    engine::GameObject* rightEdge = nullptr;
    engine::GameObject* titanEyeGlow = nullptr;  // hidden when the scene starts

    // The building the player was last ordered to construct or craft at.
    Building mCurrentBuilding = Building::Hearthglow;

    void Awake() override { mInstance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // What the interface calls.
    void RecieveCommand(CharacterState actions);
    void OnBuildCommand(Building type);
    // Pays the item's cost at the player character and starts its timer.
    void OnCraftCommand(Item type);
    void OnCraftComplete();
    void GiveFood();
    CharacterState GetPlayerAction() const;
    Building GetCurrentBuilding() const { return mCurrentBuilding; }
    // The player character's object; none until there is a player character.
    engine::GameObject* GetPlayerPosition() const;

    // The manager contract.
    void OnActorDeath(engine::GameObject* dead) override;
    engine::GameObject* GetPlayerPosition() override;
    void ShowMessage(MessageNames type) override;
    void CanAttack() override;
    void CannotAttack() override;
    void ResetActions() override;
    void TaskStarted(CharacterState action, float time, AI* ai) override;
    void TaskFinished(CharacterState action, AI* ai) override;
    // The player character is nobody's worker manager: always empty.
    const std::vector<AI*>& GetAllWorkers() const override;

    float GetLeftMostXPoint() const;
    float GetRightMostXPoint() const;

    void OnDayPhaseChange(DayPhase newPhase);

private:
    void UpgradeTitan(CharacterState upgrade);

    static inline GameController* mInstance = nullptr;
    engine::Subscription mDayPhaseSubscription;
};

}  // namespace game
