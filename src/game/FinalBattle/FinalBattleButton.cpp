/*
 * Runs one timed task button: Activate starts its clock and bar, a click disables it and reports
 * its task to the fight, and Deactivate ends the run. Disabling the object stops only the bar; the
 * start time and isActivated stay, so OnEnable can take the run up again at the right point.
 */
#include "game/FinalBattle/FinalBattleButton.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"

namespace game {

engine::Button* FinalBattleButton::Button() {
    // The lookup is repeated until a button is found, and the handlers are subscribed only then,
    // so later calls do not subscribe twice.
    if (myButton == nullptr) {
        myButton = gameObject().GetComponent<engine::Button>();
        if (myButton != nullptr) {
            mClick = myButton->onClick.Subscribe([this] { OnClick(); });
            mDeselect = myButton->onDeselect.Subscribe([this] { OnDeselect(); });
        }
    }
    return myButton;
}

void FinalBattleButton::OnEnable() {
    if (selection != nullptr) selection->SetActive(false);
    Button();
    if (!isActivated) {
        BarRun::Show(progressBar, false);
        return;
    }
    const float elapsed = static_cast<float>(engine::Time::time()) - mStartTime;
    engine::Log::Debug("battle button ", EnumName(assignedTask), ": ", elapsed, " s of its run passed (start ",
                       mStartTime, ", end ", mStartTime + mDuration, ", ", mDuration - elapsed, " s left)");
    if (elapsed < mDuration) {
        // A 4 s run shown again after 1 s starts its bar at 0.25 with 3 s left.
        mBar.Run(progressBar, elapsed / mDuration, mDuration - elapsed, LifetimeToken());
    } else {
        BarRun::Show(progressBar, false);
    }
}

void FinalBattleButton::OnDisable() { mBar.Stop(); }

void FinalBattleButton::OnDestroy() { mBar.Stop(); }

void FinalBattleButton::OnClick() {
    // Disabled before the fight is told, so a Deactivate(true) made during that call is not
    // overwritten.
    ShowEnabled(false);
    if (FinalBattleController* fight = FinalBattleController::GetInstance()) {
        fight->OnTaskButtonClicked(assignedTask);
    } else {
        engine::Log::Warning("battle button ", EnumName(assignedTask), ": there is no fight in this scene");
    }
}

void FinalBattleButton::Activate(float duration) {
    mDuration = duration;
    mStartTime = static_cast<float>(engine::Time::time());
    isActivated = true;
    mBar.Run(progressBar, 0.0f, duration, LifetimeToken());
}

void FinalBattleButton::Deactivate(bool interactive) {
    mBar.Stop();
    BarRun::Show(progressBar, false);
    isActivated = false;
    ShowEnabled(interactive);
}

void FinalBattleButton::ShowEnabled(bool value) {
    if (engine::Button* button = Button()) button->SetInteractable(value);
}

// Answers whether the button can be pressed, not whether a run is on: isActivated plays no part.
bool FinalBattleButton::GetIsActivated() {
    const engine::Button* button = Button();
    return button != nullptr && button->interactable();
}

void FinalBattleButton::OnDeselect() {
    if (selection != nullptr) selection->SetActive(false);
}

}  // namespace game
