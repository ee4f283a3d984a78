/*
 * Moves the intensity to a new random value between its bounds once a second, using a routine that
 * starts half-second tweens.
 */
#include "game/Effects/LightFlicker.h"

#include "engine/Tween/TweenManager.h"

namespace game {

void LightFlicker::OnEnable() { mRoutine = StartRoutine(Flicker()); }

void LightFlicker::OnDisable() {
    StopRoutine(mRoutine);
    engine::TweenManager::Get().Kill({mTween});
}

engine::Routine LightFlicker::Flicker() {
    for (;;) {
        const float to = mRandom.Range(minIntensity, maxIntensity);
        mTween = engine::TweenManager::Get()
                     .Float(intensity, to, 0.5f, [this](float value) { intensity = value; })
                     .SetOwner(LifetimeToken())
                     .handle()
                     .id;
        // The first wait covers the tween, the second holds the value it reached.
        co_await engine::WaitForSeconds{0.5f};
        co_await engine::WaitForSeconds{0.5f};
    }
}

}  // namespace game
