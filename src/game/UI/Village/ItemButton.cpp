#include "game/UI/Village/ItemButton.h"

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/VillagePanels.h"
#include "game/World/ItemsManager.h"

namespace game {

void ItemButton::Bind(engine::Button& button) {
    myButton = &button;
    mBinding.Bind(button, [this] { OnClick(); }, selection);
}

// Opening the tab hides the bar, also while an item is being made: the
// timer goes on unseen and still finishes the item.
void ItemButton::OnEnable() {
    BarRun::Show(progressBar, false);
    if (selection != nullptr) selection->SetActive(false);
}

void ItemButton::OnDestroy() { mBar.Stop(); }

void ItemButton::OnClick() {
    if (GameUI* ui = GameUI::GetInstance()) ui->PlayMenuButtonSound();
    if (HudUI* hud = HudUI::GetInstance()) hud->OnCraftButton(assignedItem);
}

void ItemButton::ShowEnabled(Item itm, bool value, int quantity, int numberOfResources, Resource r1, int q1, int rq1,
                             Resource r2, int q2, int rq2, Resource r3, int q3, int rq3) {
    assignedItem = itm;
    if (!isCrafting && myButton != nullptr) myButton->SetInteractable(value);
    ShowCostLines(resourcesText, {icon1, icon2, icon3}, {{{r1, q1, rq1}, {r2, q2, rq2}, {r3, q3, rq3}}},
                  numberOfResources, true);
    // The name and the count in stock, one composed line.
    if (titleText != nullptr) {
        ComposedText::Show(*titleText, ComposedText::ItemName(itm) + "(" + std::to_string(quantity) + ")");
    }
}

void ItemButton::Activate(float duration) {
    isCrafting = true;
    if (myButton != nullptr) myButton->SetInteractable(false);
    // Tied to the entry's life only: hiding the panel does not stop it. Its
    // end is the moment the item is finished.
    mBar.Run(progressBar, 0.0f, duration, LifetimeToken(), engine::kDefaultEase, [this] {
        if (ItemsManager* items = ItemsManager::GetInstance()) items->CraftingComplete(assignedItem);
    });
}

}  // namespace game
