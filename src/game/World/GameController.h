#pragma once
// The village's link between the interface and the player character. For now
// only what the world rules call: where the player character is, and the news
// that a crafted item is finished. A later change brings the player
// character, its commands and its manager contract.

#include "engine/Scene/Component.h"
#include "game/World/Building.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController : public engine::Component {
public:
    static GameController* GetInstance() { return mInstance; }

    // The building the player was last ordered to construct or craft at.
    Building mCurrentBuilding = Building::Hearthglow;

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    // The player character's object; none until the player character exists.
    engine::GameObject* GetPlayerPosition() const { return nullptr; }
    void OnCraftComplete() { ++craftsCompleted; }
    Building GetCurrentBuilding() const { return mCurrentBuilding; }

    int craftsCompleted = 0;

private:
    static inline GameController* mInstance = nullptr;
};

}  // namespace game
