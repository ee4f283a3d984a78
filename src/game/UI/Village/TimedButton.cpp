#include "game/UI/Village/TimedButton.h"

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

void TimedButton::Bind(engine::Button& button) {
    myButton = &button;
    mBinding.Bind(button, [this] { OnClick(); }, selection);
}

void TimedButton::OnEnable() {
    if (selection != nullptr) selection->SetActive(false);
    // Shown again: the bar picks up where the task has got to.
    const float elapsed = static_cast<float>(engine::Time::time()) - mStartTime;
    if (isActivated && elapsed < mDuration) {
        mBar.Run(progressBar, elapsed / mDuration, mDuration - elapsed, LifetimeToken());
    } else {
        BarRun::Show(progressBar, false);
    }
}

void TimedButton::OnDisable() {
    if (isActivated) mBar.Stop();
}

void TimedButton::OnDestroy() { mBar.Stop(); }

void TimedButton::Activate(float duration) {
    mStartTime = static_cast<float>(engine::Time::time());
    mDuration = duration;
    isActivated = true;
    // A hidden button runs no bar; showing it starts the bar at the elapsed part.
    if (isActiveAndEnabled()) mBar.Run(progressBar, 0.0f, duration, LifetimeToken(), startEase);
}

void TimedButton::Deactivate(bool interactive) {
    mBar.Stop();
    BarRun::Show(progressBar, false);
    isActivated = false;
    if (myButton != nullptr) myButton->SetInteractable(interactive);
}

bool TimedButton::IsInteractable() const { return myButton != nullptr && myButton->interactable(); }

}  // namespace game
