#include "game/UI/Village/BuildButton.h"

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/VillagePanels.h"

namespace game {

// The toolkit's button this entry answers for: its clicks press the entry,
// and losing the focus takes the highlight away.
void BuildButton::Bind(engine::Button& button) {
    myButton = &button;
    mClick = button.onClick.Subscribe([this] { OnClick(); });
    mDeselect = button.onDeselect.Subscribe([this] {
        if (selection != nullptr) selection->SetActive(false);
    });
}

void BuildButton::OnEnable() {
    if (selection != nullptr) selection->SetActive(false);
    // The panel is shown again: the bar picks up where the construction has got to.
    const float elapsed = static_cast<float>(engine::Time::time()) - mStartTime;
    if (isActivated && elapsed < mDuration) {
        mBar.Run(progressBar, elapsed / mDuration, mDuration - elapsed, LifetimeToken());
    } else {
        BarRun::Show(progressBar, false);
    }
}

void BuildButton::OnDisable() {
    if (isActivated) mBar.Stop();
}

void BuildButton::OnDestroy() { mBar.Stop(); }

void BuildButton::OnClick() {
    if (GameUI* ui = GameUI::GetInstance()) ui->PlayMenuButtonSound();
    if (myButton != nullptr) myButton->SetInteractable(false);
    if (HudUI* hud = HudUI::GetInstance()) hud->OnBuildButton(assignedBuilding);
}

void BuildButton::ShowEnabled(bool value, int numberOfResources, Resource r1, int q1, int rq1, Resource r2, int q2,
                              int rq2, Resource r3, int q3, int rq3) {
    if (myButton != nullptr) myButton->SetInteractable(value);
    const LocalizationController* words = LocalizationController::GetInstance();
    // Persian lines read right to left, away from icons on the left: text only.
    const bool icons = words == nullptr || words->GetCurrentLanguage() != Languages::Persian;
    ShowCostLines(resourcesText, {icon1, icon2, icon3}, {{{r1, q1, rq1}, {r2, q2, rq2}, {r3, q3, rq3}}},
                  numberOfResources, icons);
    if (buildText != nullptr && words != nullptr) buildText->SetText(words->GetLocalizedBuildingName(assignedBuilding));
}

void BuildButton::Activate(float duration) {
    mStartTime = static_cast<float>(engine::Time::time());
    mDuration = duration;
    isActivated = true;
    if (isActiveAndEnabled()) mBar.Run(progressBar, 0.0f, duration, LifetimeToken(), engine::kDefaultEase);
}

}  // namespace game
