#pragma once
// The night monsters' manager. For now it records the settlement trigger's
// reports; a later change brings the waves.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyManager : public engine::Component {
public:
    static EnemyManager* GetInstance() { return mInstance; }

    // The monsters inside the settlement; null when there is no list at all.
    static inline engine::Event<const std::vector<engine::GameObject*>*> OnEnemiesListUpdate;

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    void OnEnemyEnteredSettlement(engine::GameObject& enemy) { enemiesEntered.push_back(&enemy); }
    void OnEnemyExitSettlement(engine::GameObject& enemy) { enemiesExited.push_back(&enemy); }
    // No monster dies yet, so there is never one to skin.
    engine::GameObject* RemoveAndGetRandomBeastToSkin() { return nullptr; }
    void RecycleActor(engine::GameObject& dead) { actorsRecycled.push_back(&dead); }

    // What the stub was told, in order.
    std::vector<engine::GameObject*> enemiesEntered;
    std::vector<engine::GameObject*> enemiesExited;
    std::vector<engine::GameObject*> actorsRecycled;

private:
    static inline EnemyManager* mInstance = nullptr;
};

}  // namespace game
