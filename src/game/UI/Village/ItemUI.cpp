/*
 * Keeps the crafting panel in step with the item and resource stock and hands craft orders to the
 * entries' timers. Stock, building and item events all lead to UpdateCraftUI, which reads
 * everything afresh and rewrites each entry. StartCrafting and DoneCrafting enclose the making of
 * one item: the first marks the entry busy and starts its timer, whose end reports to
 * ItemsManager, and the second clears the mark.
 */
#include "game/UI/Village/ItemUI.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "game/Core/PlayerCharacter.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/ItemButton.h"
#include "game/World/BuildingsManager.h"
#include "game/World/GameController.h"
#include "game/World/ItemsManager.h"
#include "game/World/ResourceManager.h"

namespace game {

// Draws the first contents without waiting for an event.
void ItemUI::Start() {
    labels.Write();
    if (ItemsManager::GetInstance() != nullptr) UpdateCraftUI();
}

void ItemUI::OnEnable() {
    mSubscriptions.clear();
    mSubscriptions.push_back(ResourceManager::OnUpdateResource.Subscribe([this] { UpdateCraftUI(); }));
    mSubscriptions.push_back(BuildingsManager::OnBuildingComplete.Subscribe([this] { UpdateCraftUI(); }));
    mSubscriptions.push_back(ItemsManager::OnItemsUpdate.Subscribe([this] { UpdateCraftUI(); }));
}

void ItemUI::OnDisable() { mSubscriptions.clear(); }

void ItemUI::OnDestroy() {
    mSubscriptions.clear();
    if (mInstance == this) mInstance = nullptr;
    StopListening();
}

void ItemUI::Show() {
    // Written at each opening, so a language change made while the panel was closed is caught up.
    labels.Write();
    if (content != nullptr) content->SetActive(true);
}

void ItemUI::Hide() {
    if (content != nullptr) content->SetActive(false);
}

void ItemUI::UpdateCraftUI() {
    const ItemsManager* items = ItemsManager::GetInstance();
    const ResourceManager* resources = ResourceManager::GetInstance();
    // Leaves entries and mPreviousCount untouched until both managers exist.
    if (items == nullptr || resources == nullptr) return;
    int affordable = 0, shown = 0;
    for (Item item : AllMembers<Item>()) {
        ItemButton* button = At(CraftButtons, item);
        if (button == nullptr) continue;
        if (!items->IsUnlocked(item)) {
            // Locked items count neither as shown nor as affordable.
            button->gameObject().SetActive(false);
            continue;
        }
        button->gameObject().SetActive(true);
        ++shown;
        const Items& data = At(items->ItemsData, item);
        const bool enough = items->HaveEnoughResourcesToCraft(item);
        // All three resource slots are passed regardless of how many the item needs;
        // numberOfResourcesRequired tells the entry how many to use. An entry being made ignores
        // the enabled value and stays greyed.
        button->ShowEnabled(item, enough, items->GetQuantity(item), data.numberOfResourcesRequired,
                            data.craftingResource1, data.quantity1,
                            resources->GetResourceQuantity(data.craftingResource1), data.craftingResource2,
                            data.quantity2, resources->GetResourceQuantity(data.craftingResource2),
                            data.craftingResource3, data.quantity3,
                            resources->GetResourceQuantity(data.craftingResource3));
        if (enough) ++affordable;
    }
    if (nothingToCraft != nullptr) nothingToCraft->SetActive(shown == 0);
    // A change either way is news, as in the build panel.
    if (affordable != mPreviousCount) {
        // Only the count is compared: going from 3 to 2 asks for a badge, while losing one item
        // and gaining another leaves it equal and does not.
        engine::Log::Debug("affordable items: ", mPreviousCount, " -> ", affordable);
        if (HudUI* hud = HudUI::GetInstance()) hud->ShowTabsNotification(BottomUIState::Crafting);
        mPreviousCount = affordable;
    }
}

void ItemUI::StartCrafting(Item type, float duration) {
    // Recorded before the entry is looked up, so orders without an entry appear here and in
    // lastCrafted too.
    craftingStarted.push_back({type, duration});
    lastCrafted = type;
    if (ItemButton* button = At(CraftButtons, type)) {
        button->Activate(duration);
    } else {
        engine::Log::Warning("the crafting panel has no entry for ", EnumName(type), "; it is not made");
    }
}

void ItemUI::DoneCrafting(Item type) {
    craftingDone.push_back(type);
    // Clears the busy mark only. The button becomes pressable again at the next UpdateCraftUI that
    // finds the item affordable.
    if (ItemButton* button = At(CraftButtons, type)) button->Deactivate();
}

bool ItemUI::IsCrafting(Item type) const {
    const ItemButton* entry = At(CraftButtons, type);
    return entry != nullptr && entry->isCrafting;
}

bool ItemUI::IsItemPressable(Item type) const {
    const ItemButton* entry = At(CraftButtons, type);
    // Tests the entry's own active flag, so a closed tab does not by itself make an item
    // unpressable.
    if (entry == nullptr || entry->myButton == nullptr || !entry->gameObject().activeSelf()) return false;
    if (entry->isCrafting || !entry->myButton->interactable()) return false;
    const HudUI* hud = HudUI::GetInstance();
    if (hud != nullptr && !hud->GetIsBottomStateUnlocked(BottomUIState::Crafting)) return false;
    const GameController* controller = GameController::GetInstance();
    // A missing HUD, controller or player does not block the item; only a locked tab or a dead
    // player does.
    return controller == nullptr || controller->mPlayer == nullptr || controller->mPlayer->IsAlive();
}

// Lasts until the next UpdateCraftUI, which shows the entry again if the item is unlocked.
void ItemUI::TurnOffButton(Item type) {
    if (ItemButton* button = At(CraftButtons, type)) button->gameObject().SetActive(false);
}

}  // namespace game
