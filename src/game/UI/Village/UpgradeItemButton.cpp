/*
 * Draws one entry from the stock count and worn state that UpgradeItemUI hands in, and forwards a
 * press to WorkerUI together with the entry's item.
 */
#include "game/UI/Village/UpgradeItemButton.h"

#include <string>

#include "engine/UI/Button.h"
#include "engine/UI/UIImage.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/World/ItemsManager.h"

namespace game {

void UpgradeItemButton::Start() {
    mHighlight.Bind(myButton, selection);
    if (myButton != nullptr) mClick = myButton->onClick.Subscribe([this] { OnClick(); });
}

void UpgradeItemButton::ShowEnabled(int quantity, bool has) {
    // With 3 in store and the item already worn the button is disabled; with 0 in store it is
    // disabled, worn or not.
    if (myButton != nullptr) myButton->SetInteractable(!has && quantity > 0);
    if (const ItemsManager* items = ItemsManager::GetInstance(); items != nullptr && icon != nullptr) {
        icon->sprite = items->GetIcon(assignedItem);
    }
    workerpanel::SetLabel(titleText, workerpanel::ItemName(assignedItem) + " \n(" + std::to_string(quantity) + ")");
}

void UpgradeItemButton::OnClick() {
    workerpanel::PlayButtonSound();
    if (WorkerUI* panel = WorkerUI::GetInstance()) panel->OnUpgradeButton(assignedItem);
}

}  // namespace game
