#include "game/UI/Village/BarRun.h"

#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Slider.h"

namespace game {

void BarRun::Run(engine::Slider* bar, float from, float seconds, std::weak_ptr<void> owner, engine::Ease ease) {
    Stop();
    if (bar == nullptr) return;
    bar->SetValueWithoutNotify(from);
    Show(bar, true);
    mTween = engine::TweenManager::Get()
                 .Float(from, 1.0f, seconds, [bar](float value) { bar->SetValueWithoutNotify(value); })
                 .SetEase(ease)
                 .SetOwner(std::move(owner))
                 .OnComplete([this, bar] {
                     mTween = {};
                     Show(bar, false);
                 })
                 .handle();
}

void BarRun::Stop() {
    if (mTween.IsValid()) engine::TweenManager::Get().Kill(mTween);
    mTween = {};
}

void BarRun::Show(engine::Slider* bar, bool shown) {
    if (bar != nullptr) bar->gameObject().SetActive(shown);
}

}  // namespace game
