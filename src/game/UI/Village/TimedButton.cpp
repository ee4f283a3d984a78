#include "game/UI/Village/TimedButton.h"

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"

namespace game {

void TimedButton::Bind(engine::Button& button) {
    myButton = &button;
    mClick = button.onClick.Subscribe([this] { OnClick(); });
    mDeselect = button.onDeselect.Subscribe([this] {
        if (selection != nullptr) selection->SetActive(false);
    });
}

void TimedButton::OnEnable() {
    if (selection != nullptr) selection->SetActive(false);
    // Shown again: the bar picks up where the task has got to.
    const float elapsed = static_cast<float>(engine::Time::time()) - mStartTime;
    if (isActivated && elapsed < mDuration) {
        RunBar(elapsed / mDuration, mDuration - elapsed);
    } else {
        ShowBar(false);
    }
}

void TimedButton::OnDisable() {
    if (isActivated) StopBar();
}

void TimedButton::OnDestroy() { StopBar(); }

void TimedButton::Activate(float duration) {
    mStartTime = static_cast<float>(engine::Time::time());
    mDuration = duration;
    isActivated = true;
    // A hidden button runs no bar; showing it starts the bar at the elapsed part.
    if (isActiveAndEnabled()) RunBar(0.0f, duration);
}

void TimedButton::Deactivate(bool interactive) {
    StopBar();
    ShowBar(false);
    isActivated = false;
    if (myButton != nullptr) myButton->SetInteractable(interactive);
}

bool TimedButton::IsInteractable() const { return myButton != nullptr && myButton->interactable(); }

void TimedButton::ShowBar(bool shown) {
    if (progressBar != nullptr) progressBar->gameObject().SetActive(shown);
}

void TimedButton::StopBar() {
    if (mBarTween.IsValid()) engine::TweenManager::Get().Kill(mBarTween);
    mBarTween = {};
}

void TimedButton::RunBar(float from, float seconds) {
    StopBar();
    if (progressBar == nullptr) return;
    engine::Slider* bar = progressBar;
    bar->SetValueWithoutNotify(from);
    ShowBar(true);
    mBarTween = engine::TweenManager::Get()
                    .Float(from, 1.0f, seconds, [bar](float value) { bar->SetValueWithoutNotify(value); })
                    .SetEase(engine::Ease::Linear)
                    .SetOwner(LifetimeToken())
                    .OnComplete([this] {
                        mBarTween = {};
                        ShowBar(false);
                    })
                    .handle();
}

}  // namespace game
