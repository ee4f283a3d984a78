#include "game/Dungeon/DungeonButton.h"

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "game/Dungeon/DungeonHud.h"

namespace game {

void DungeonButton::Bind(engine::Button& button) {
    myButton = &button;
    mClick = button.onClick.Subscribe([this] { OnClick(); });
    mDeselect = button.onDeselect.Subscribe([this] {
        if (selection != nullptr) selection->SetActive(false);
    });
}

void DungeonButton::OnEnable() {
    if (selection != nullptr) selection->SetActive(false);
    const float elapsed = static_cast<float>(engine::Time::time()) - mStartTime;
    if (isActivated && elapsed < mDuration) {
        RunBar(elapsed / mDuration, mDuration - elapsed);
    } else {
        ShowBar(false);
    }
}

void DungeonButton::OnDisable() {
    if (isActivated) StopBar();
}

void DungeonButton::OnDestroy() { StopBar(); }

void DungeonButton::OnClick() {
    ShowEnabled(false);
    if (DungeonHud* hud = DungeonHud::GetInstance()) hud->OnTaskButtonClicked(assignedTask);
}

void DungeonButton::Activate(float duration) {
    mStartTime = static_cast<float>(engine::Time::time());
    mDuration = duration;
    isActivated = true;
    if (isActiveAndEnabled()) RunBar(0.0f, duration);
}

void DungeonButton::Deactivate(bool interactive) {
    StopBar();
    ShowBar(false);
    isActivated = false;
    ShowEnabled(interactive);
}

void DungeonButton::ShowEnabled(bool value) {
    if (myButton != nullptr) myButton->SetInteractable(value);
}

bool DungeonButton::IsInteractable() const { return myButton != nullptr && myButton->interactable(); }

float DungeonButton::BarValue() const {
    if (progressBar == nullptr || !progressBar->gameObject().activeSelf()) return 0.0f;
    return progressBar->value();
}

void DungeonButton::ShowBar(bool shown) {
    if (progressBar != nullptr) progressBar->gameObject().SetActive(shown);
}

void DungeonButton::StopBar() {
    if (mBarTween.IsValid()) engine::TweenManager::Get().Kill(mBarTween);
    mBarTween = {};
}

void DungeonButton::RunBar(float from, float seconds) {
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
