#pragma once
// The dungeon's own light: torch-lit stone instead of the village's sky. It
// lays its ambient colour over the world while the dungeon is open, with a
// slow, slight flicker, as torches give (the village's clock sets the
// ambient light again when the party is home).

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace game {

class DungeonLight : public engine::Component {
public:
    engine::Color light{0.80f, 0.68f, 0.66f, 1.0f};
    float flicker = 0.03f;  // share of the light that comes and goes

    void OnEnable() override;
    void Update() override;

private:
    float mTime = 0.0f;
};

}  // namespace game
