/*
 * Passes a press on to the HUD as an order for the building, and redraws the entry from figures
 * its caller has worked out; the entry looks up no stock itself.
 */
#include "game/UI/Village/BuildButton.h"

#include "engine/UI/Button.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/VillagePanels.h"

namespace game {

void BuildButton::OnClick() {
    if (GameUI* ui = GameUI::GetInstance()) ui->PlayMenuButtonSound();
    // Greyed before the order goes out, so that a refresh set off by the order has the last word
    // on the button's state.
    if (myButton != nullptr) myButton->SetInteractable(false);
    if (HudUI* hud = HudUI::GetInstance()) hud->OnBuildButton(assignedBuilding);
}

void BuildButton::ShowEnabled(bool value, int numberOfResources, Resource r1, int q1, int rq1, Resource r2, int q2,
                              int rq2, Resource r3, int q3, int rq3) {
    if (myButton != nullptr) myButton->SetInteractable(value);
    const LocalizationController* words = LocalizationController::GetInstance();
    // Persian lines read right to left, away from icons on the left: text only.
    const bool icons = words == nullptr || words->GetCurrentLanguage() != Languages::Persian;
    // Each icon goes with the cost in the same position, so the two lists must keep the same
    // order.
    ShowCostLines(resourcesText, {icon1, icon2, icon3}, {{{r1, q1, rq1}, {r2, q2, rq2}, {r3, q3, rq3}}},
                  numberOfResources, icons);
    if (buildText != nullptr && words != nullptr) buildText->SetText(words->GetLocalizedBuildingName(assignedBuilding));
}

}  // namespace game
