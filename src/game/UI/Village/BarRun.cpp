/*
 * Runs a tween from the given start to 1 and mirrors each value in mProgress and, when there is
 * one, on the slider. Starting a run ends the one before it, so a single handle is enough.
 */
#include "game/UI/Village/BarRun.h"

#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Slider.h"

namespace game {

void BarRun::Run(engine::Slider* bar, float from, float seconds, std::weak_ptr<void> owner, engine::Ease ease,
                 std::function<void()> done) {
    Stop();
    // With neither a bar to fill nor a deed at the end, nothing would come of the run.
    if (bar == nullptr && !done) return;
    mProgress = from;
    if (bar != nullptr) {
        bar->SetValueWithoutNotify(from);
        Show(bar, true);
    }
    mTween = engine::TweenManager::Get()
                 .Float(from, 1.0f, seconds,
                        [this, bar](float value) {
                            mProgress = value;
                            if (bar != nullptr) bar->SetValueWithoutNotify(value);
                        })
                 .SetEase(ease)
                 .SetOwner(std::move(owner))
                 .OnComplete([this, bar, done = std::move(done)] {
                     // The run is cleared before done is called: IsRunning is already false there,
                     // and a new run started by done is not wiped afterwards.
                     mTween = {};
                     mProgress = 0.0f;
                     Show(bar, false);
                     if (done) done();
                 })
                 .handle();
}

void BarRun::Stop() {
    if (mTween.IsValid()) engine::TweenManager::Get().Kill(mTween);
    mTween = {};
    mProgress = 0.0f;
}

void BarRun::Show(engine::Slider* bar, bool shown) {
    if (bar != nullptr) bar->gameObject().SetActive(shown);
}

}  // namespace game
