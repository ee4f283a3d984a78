#include "game/FinalBattle/FinalBattleButton.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"

namespace game {

engine::Button* FinalBattleButton::Button() {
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
        ShowBar(false);
        return;
    }
    const float elapsed = static_cast<float>(engine::Time::time()) - mStartTime;
    engine::Log::Debug("battle button ", EnumName(assignedTask), ": ", elapsed, " s of its run passed (start ",
                       mStartTime, ", end ", mStartTime + mDuration, ", ", mDuration - elapsed, " s left)");
    if (elapsed < mDuration) {
        RunBar(elapsed / mDuration, mDuration - elapsed);
    } else {
        ShowBar(false);
    }
}

void FinalBattleButton::OnDisable() { StopBar(); }

void FinalBattleButton::OnDestroy() { StopBar(); }

void FinalBattleButton::OnClick() {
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
    RunBar(0.0f, duration);
}

void FinalBattleButton::Deactivate(bool interactive) {
    StopBar();
    ShowBar(false);
    isActivated = false;
    ShowEnabled(interactive);
}

void FinalBattleButton::ShowEnabled(bool value) {
    if (engine::Button* button = Button()) button->SetInteractable(value);
}

bool FinalBattleButton::GetIsActivated() {
    const engine::Button* button = Button();
    return button != nullptr && button->interactable();
}

void FinalBattleButton::OnDeselect() {
    if (selection != nullptr) selection->SetActive(false);
}

void FinalBattleButton::RunBar(float from, float seconds) {
    StopBar();
    if (progressBar == nullptr) return;
    ShowBar(true);
    progressBar->SetValueWithoutNotify(from);
    engine::Slider* bar = progressBar;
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

void FinalBattleButton::StopBar() {
    if (mBarTween.IsValid()) engine::TweenManager::Get().Kill(mBarTween);
    mBarTween = {};
}

void FinalBattleButton::ShowBar(bool shown) {
    if (progressBar != nullptr) progressBar->gameObject().SetActive(shown);
}

}  // namespace game
