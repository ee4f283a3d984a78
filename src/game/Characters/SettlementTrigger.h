#pragma once
// Sits on each settlement trigger of GameAreas and reports who enters and
// leaves the settled land: monsters (they carry EnemyAI) to the monster
// manager, villagers (they carry AI) to the worker population.

#include "engine/Scene/Component.h"

namespace game {

class SettlementTrigger : public engine::Component {
public:
    // Its box meets villagers and monsters (the trigger layers).
    void Awake() override;
    void OnTriggerEnter2D(engine::TriggerBox2D& other) override;
    void OnTriggerExit2D(engine::TriggerBox2D& other) override;
};

}  // namespace game
