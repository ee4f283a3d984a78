/*
 * A routine that lives from enable to disable keeps picking a random alpha within the bounds and
 * tweens there from the present value.
 */
#include "game/Effects/SpriteFlicker.h"

#include "engine/Tween/TweenManager.h"

namespace game {

void SpriteFlicker::OnEnable() { mRoutine = StartRoutine(Flicker()); }

void SpriteFlicker::OnDisable() {
    StopRoutine(mRoutine);
    // The tween runs apart from the routine, so stopping the routine alone would leave alpha
    // moving.
    engine::TweenManager::Get().Kill({mTween});
}

engine::Routine SpriteFlicker::Flicker() {
    for (;;) {
        const float to = mRandom.Range(minAlpha, maxAlpha);
        mTween = engine::TweenManager::Get()
                     .Float(alpha, to, 0.5f, [this](float value) { alpha = value; })
                     .SetOwner(LifetimeToken())
                     .handle()
                     .id;
        co_await engine::WaitForSeconds{0.5f};
        co_await engine::WaitForSeconds{0.5f};
    }
}

}  // namespace game
