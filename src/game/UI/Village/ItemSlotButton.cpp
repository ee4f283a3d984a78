/*
 * Shows one equipment slot as either an item with its icon or an empty slot, and turns a press
 * into a request to the detail view for that slot's choices. Whether it can be pressed comes in
 * with each ShowEnabled or ShowEmpty call; nothing is decided here.
 */
#include "game/UI/Village/ItemSlotButton.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIImage.h"
#include "game/UI/Village/WorkerDataDisplay.h"
#include "game/World/ItemsManager.h"

namespace game {

void ItemSlotButton::Start() {
    mHighlight.Bind(myButton, selection);
    if (myButton != nullptr) mClick = myButton->onClick.Subscribe([this] { OnClick(); });
}

void ItemSlotButton::OnEnable() {
    mHighlight.Reset();
    workerpanel::SetLabel(caption, workerpanel::SlotCaption(assignedSlot));
}

void ItemSlotButton::ShowEnabled(Item item, bool enabled) {
    if (myButton != nullptr) myButton->SetInteractable(enabled);
    workerpanel::SetLabel(titleText, workerpanel::ItemName(item));
    if (icon == nullptr) return;
    const ItemsManager* items = ItemsManager::GetInstance();
    // Set on each call because ShowEmpty may have hidden the icon before; without the item stock
    // there is no sprite to fetch, so it stays hidden.
    icon->gameObject().SetActive(items != nullptr);
    if (items != nullptr) icon->sprite = items->GetIcon(item);
}

void ItemSlotButton::ShowEmpty(bool enabled) {
    if (myButton != nullptr) myButton->SetInteractable(enabled);
    if (icon != nullptr) icon->gameObject().SetActive(false);
    workerpanel::SetLabel(titleText, "");
}

void ItemSlotButton::OnClick() {
    workerpanel::PlayButtonSound();
    engine::Log::Debug("slot ", EnumName(assignedSlot), " pressed");
    if (mDisplay != nullptr) mDisplay->ShowUpgradeItems(assignedSlot);
}

}  // namespace game
