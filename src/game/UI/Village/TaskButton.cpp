/*
 * Links a toolkit button to one player task and draws that task's progress bar. A click greys the
 * button and passes assignedTask to TasksUI; Activate records start and length and runs the bar,
 * and Deactivate ends it and sets whether the button can be pressed. The bar is only a picture of
 * mStartTime and mDuration: it can be stopped and rebuilt from them, which is what OnDisable and
 * OnEnable do.
 */
#include "game/UI/Village/TaskButton.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/TasksUI.h"

namespace game {

// The toolkit's button this entry answers for: its clicks press the entry,
// and losing the focus takes the highlight away.
void TaskButton::Bind(engine::Button& button) {
    myButton = &button;
    mClick = button.onClick.Subscribe([this] { OnClick(); });
    mDeselect = button.onDeselect.Subscribe([this] {
        if (selection != nullptr) selection->SetActive(false);
    });
}

void TaskButton::OnEnable() {
    if (selection != nullptr) selection->SetActive(false);
    // The panel is shown again: the bar picks up where the task has got to.
    const float elapsed = static_cast<float>(engine::Time::time()) - mStartTime;
    // A task of 20 s reopened after 5 s resumes at 0.25 and takes the remaining 15 s.
    if (isActivated && elapsed < mDuration) {
        RunBar(elapsed / mDuration, mDuration - elapsed);
    } else {
        ShowBar(false);
    }
}

void TaskButton::OnDisable() {
    if (isActivated) StopBar();
}

void TaskButton::OnDestroy() { StopBar(); }

void TaskButton::OnClick() {
    if (GameUI* ui = GameUI::GetInstance()) ui->PlayMenuButtonSound();
    // Greyed before the panel is told, so that what the panel decides comes last.
    if (myButton != nullptr) myButton->SetInteractable(false);
    if (TasksUI* panel = TasksUI::GetInstance()) panel->OnTaskButtonClicked(assignedTask);
}

void TaskButton::Activate(float duration) {
    mStartTime = static_cast<float>(engine::Time::time());
    mDuration = duration;
    isActivated = true;
    // A hidden panel runs no bar; showing it starts the bar at the elapsed part.
    if (isActiveAndEnabled()) RunBar(0.0f, duration);
}

void TaskButton::Deactivate(bool interactive) {
    StopBar();
    ShowBar(false);
    isActivated = false;
    if (myButton != nullptr) myButton->SetInteractable(interactive);
}

float TaskButton::Progress() const {
    if (!isActivated || mDuration <= 0.0f) return 0.0f;
    const float elapsed = static_cast<float>(engine::Time::time()) - mStartTime;
    // Once the time is up this returns 0, not 1, even while isActivated is still set.
    return elapsed < mDuration ? std::max(0.0f, elapsed / mDuration) : 0.0f;
}

bool TaskButton::IsInteractable() const { return myButton != nullptr && myButton->interactable(); }

void TaskButton::ShowBar(bool shown) {
    if (progressBar != nullptr) progressBar->gameObject().SetActive(shown);
}

void TaskButton::StopBar() {
    if (mBarTween.IsValid()) engine::TweenManager::Get().Kill(mBarTween);
    mBarTween = {};
}

void TaskButton::RunBar(float from, float seconds) {
    // The old tween would go on writing to the same slider.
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
                        // Only the bar ends here; isActivated stays set until Deactivate.
                        mBarTween = {};
                        ShowBar(false);
                    })
                    .handle();
}

}  // namespace game
