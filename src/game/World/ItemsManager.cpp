/*
 * Keeps the item stock of the current save slot and takes an item from order to store. The
 * quantities and discovery flags live in the slot, not here, so the methods fetch it at each call
 * and refuse or answer zero without one. A crafted item is first paid for in PrepareCrafting, then
 * timed by the panel after StartCrafting, and finally stored by CraftingComplete through AddItem.
 * Changes to the stock are announced through OnItemsUpdate.
 */
#include "game/World/ItemsManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Services/Analytics.h"
#include "game/Core/MusicNotice.h"
#include "game/Core/CraftingNotice.h"
#include "game/Core/MessageNotice.h"
#include "game/Core/TaskNotice.h"
#include "game/World/CostRules.h"
#include "game/World/GameController.h"
#include "game/World/SaveLoadUtility.h"
#include "game/Core/MessageNames.h"

namespace game {
namespace {

std::optional<MessageNames> FirstTimeMessage(Item type) {
    switch (type) {
        case Item::Torch: return MessageNames::TorchCrafted;
        case Item::Cart: return MessageNames::CartCrafted;
        case Item::HuntingBow: return MessageNames::BowAndArrowCrafted;
        case Item::WoodenSpear: return MessageNames::WoodenSpearCrafted;
        case Item::Shield: return MessageNames::ShieldCrafted;
        case Item::IronAxe: return MessageNames::AxeCrafted;
        // Items without a message of their own are still discovered; Discover just shows nothing
        // for them.
        default: return std::nullopt;
    }
}

// The first time an item enters the stock: the music, the flag, the message.
void Discover(SaveData& slot, Item type) {
    if (MusicNotice* music = MusicNotice::Find("ItemsManager")) music->OnItemDiscovered(type);
    At(slot.hasItemBeenDiscovered, type) = true;
    if (std::optional<MessageNames> message = FirstTimeMessage(type)) {
        if (MessageNotice* messages = MessageNotice::Find("ItemsManager")) {
            messages->ShowMessage(*message);
        } else {
            engine::Log::Debug("no message queue to show ", EnumName(*message));
        }
    }
    if (type == Item::IronAxe) {
        // AddItem calls Discover before raising the quantity, so during this check the axe is
        // flagged as discovered but not yet counted.
        if (TaskNotice* tasks = TaskNotice::Find("ItemsManager")) tasks->CheckAllowClearPath();
    }
}

}  // namespace

void ItemsManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void ItemsManager::AddItem(Item type, int quantity) {
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("no game is being played; ", EnumName(type), " not added");
        return;
    }
    if (quantity < 0) {
        engine::Log::Warning("cannot add ", quantity, " ", EnumName(type), ": amounts are never negative");
        return;
    }
    // The flag decides, not the quantity: an item used up and gained again is not new, while
    // adding 0 of an unknown item does discover it.
    if (!At(slot->hasItemBeenDiscovered, type)) Discover(*slot, type);
    int& stock = At(slot->itemQuantity, type);
    // Compares with the room left, because the sum itself could overflow. With room for 2 and 5
    // added, the stock stops at INT32_MAX.
    stock = quantity > INT32_MAX - stock ? INT32_MAX : stock + quantity;
    OnItemsUpdate.Raise();
}

bool ItemsManager::TryRemoveItem(Item type, int quantity) {
    SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    if (slot == nullptr) {
        engine::Log::Warning("no game is being played; no ", EnumName(type), " to take");
        return false;
    }
    int& stock = At(slot->itemQuantity, type);
    const bool enough = stock >= quantity;
    // A short stock is emptied: 3 held and 5 asked leaves 0 and answers false. A negative quantity
    // takes nothing.
    stock = enough ? stock - std::max(quantity, 0) : 0;
    // Raised on failure too, since the stock may have dropped to 0.
    OnItemsUpdate.Raise();
    return enough;
}

int ItemsManager::GetQuantity(Item type) const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot ? At(slot->itemQuantity, type) : 0;
}

bool ItemsManager::IsUnlocked(Item type) const {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot != nullptr && At(slot->isBuilt, At(ItemsData, type).requiredBuilding);
}

bool ItemsManager::HaveEnoughResourcesToCraft(Item type) const {
    const Items& data = At(ItemsData, type);
    return CostRules::IsAffordable(data.numberOfResourcesRequired, data.Cost());
}

bool ItemsManager::PrepareCrafting(Item type, engine::Vector3 tr) { return CostRules::Pay(At(ItemsData, type).Cost(), tr); }

void ItemsManager::StartCrafting(Item type) {
    // Takes no payment, so callers must have had true from PrepareCrafting first.
    if (CraftingNotice* panel = CraftingNotice::Find("ItemsManager")) {
        panel->StartCrafting(type, At(ItemsData, type).craftBaseDuration);
    } else {
        engine::Log::Warning("no crafting panel to time ", EnumName(type));
    }
}

void ItemsManager::CraftingComplete(Item type) {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const int day = slot ? slot->gameDays : 0;
    engine::Analytics::CustomEvent("ItemCrafted", {{"ItemName", std::string(EnumName(type))}, {"dayNumber", day}});
    if (CraftingNotice* panel = CraftingNotice::Find("ItemsManager")) panel->DoneCrafting(type);
    // The item is stored before the controller hears of it, so the player character's reaction
    // finds it in stock. Without a slot AddItem only warns, yet the controller is still told.
    AddItem(type, 1);
    if (GameController* controller = GameController::GetInstance()) controller->OnCraftComplete();
}

bool ItemsManager::IsOfType(Item item, ItemType type) const {
    const Items& data = At(ItemsData, item);
    // The secondary type counts only when its flag is set; otherwise whatever value the field
    // holds could match by accident.
    return data.myType == type || (data.hasSecondaryType && data.mySecondaryType == type);
}

bool ItemsManager::HaveItemsOfType(ItemType type) const {
    for (Item item : AllMembers<Item>()) {
        if (GetQuantity(item) > 0 && IsOfType(item, type)) return true;
    }
    return false;
}

}  // namespace game
