#include "game/UI/Village/ItemButton.h"

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/VillagePanels.h"
#include "game/World/ItemsManager.h"

namespace game {

// The toolkit's button this entry answers for: its clicks press the entry,
// and losing the focus takes the highlight away.
void ItemButton::Bind(engine::Button& button) {
    myButton = &button;
    mClick = button.onClick.Subscribe([this] { OnClick(); });
    mDeselect = button.onDeselect.Subscribe([this] {
        if (selection != nullptr) selection->SetActive(false);
    });
}

// Opening the tab hides the bar, also while an item is being made: the
// timer goes on unseen and still finishes the item.
void ItemButton::OnEnable() {
    if (progressBar != nullptr) progressBar->gameObject().SetActive(false);
    if (selection != nullptr) selection->SetActive(false);
}

void ItemButton::OnDestroy() {
    if (mTimer.IsValid()) engine::TweenManager::Get().Kill(mTimer);
}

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
    if (mTimer.IsValid()) engine::TweenManager::Get().Kill(mTimer);
    mProgress = 0.0f;
    engine::Slider* bar = progressBar;
    if (bar != nullptr) {
        bar->SetValueWithoutNotify(0.0f);
        bar->gameObject().SetActive(true);
    }
    // Tied to the entry's life only: hiding the panel does not stop it.
    mTimer = engine::TweenManager::Get()
                 .Float(0.0f, 1.0f, duration,
                        [this, bar](float value) {
                            mProgress = value;
                            if (bar != nullptr) bar->SetValueWithoutNotify(value);
                        })
                 .SetOwner(LifetimeToken())
                 .OnComplete([this] { Finish(); })
                 .handle();
}

void ItemButton::Finish() {
    mTimer = {};
    mProgress = 0.0f;
    if (progressBar != nullptr) progressBar->gameObject().SetActive(false);
    if (ItemsManager* items = ItemsManager::GetInstance()) items->CraftingComplete(assignedItem);
}

}  // namespace game
