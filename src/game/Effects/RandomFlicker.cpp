/*
 * Runs a routine from OnEnable to OnDisable that starts one tween after another; disabling ends
 * both, since a tween would run on without its routine.
 */
#include "game/Effects/RandomFlicker.h"

#include "engine/Tween/TweenManager.h"

namespace game {

void RandomFlicker::OnEnable() { mRoutine = StartRoutine(Flicker()); }

void RandomFlicker::OnDisable() {
    StopRoutine(mRoutine);
    engine::TweenManager::Get().Kill({mTween});
}

engine::Routine RandomFlicker::Flicker() {
    for (;;) {
        const float to = mRandom.Range(Low(), High());
        mTween = engine::TweenManager::Get()
                     .Float(Value(), to, 0.5f, [this](float value) { Value() = value; })
                     .SetOwner(LifetimeToken())
                     .handle()
                     .id;
        // The first wait covers the tween, the second is the hold.
        co_await engine::WaitForSeconds{0.5f};
        co_await engine::WaitForSeconds{0.5f};
    }
}

}  // namespace game
