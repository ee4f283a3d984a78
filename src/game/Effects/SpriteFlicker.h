#pragma once
// Flickers a glowing picture's alpha (lit windows, furnace mouths): while
// enabled it animates the value to a random point between its bounds over
// half a second, waits half a second, and again.
// The view that draws the light multiplies by the value. Disabling the
// component stops the flicker where it stands.

#include "engine/Scene/Component.h"
#include "game/Effects/EffectRandom.h"

namespace game {

class SpriteFlicker : public engine::Component {
public:
    float minAlpha = 0.8f;
    float maxAlpha = 1.0f;
    float alpha = 1.0f;  // the value now

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Flicker();

    EffectRandom mRandom;
    engine::RoutineHandle mRoutine;
    std::uint64_t mTween = 0;
};

}  // namespace game
