/*
 * Collects the loot of a run as pairs of kind and amount, and adds it to a save slot on request.
 * AddResource and AddItem refuse amounts below one, merge the rest into their list and float a
 * text where the loot was found. CopyResources and CopyItems later add those totals to the slot's
 * stock.
 */
#include "game/Dungeon/DungeonInventory.h"

#include <string>

#include "engine/Core/Log.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/FloatingTextManager.h"
#include "game/World/SaveData.h"

namespace game {
namespace {

// Keeps one entry for each kind, in the order of first pickup: 3 Wood, 1 Iron and 2 Wood give Wood
// 5, Iron 1. The interface's loot list shows its rows in this order.
template <typename List, typename Key>
void Add(List& list, Key key, int quantity) {
    for (auto& [kind, amount] : list) {
        if (kind == key) {
            amount += quantity;
            return;
        }
    }
    list.emplace_back(key, quantity);
}

}  // namespace

void DungeonInventory::Awake() { mInstance = this; }

void DungeonInventory::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void DungeonInventory::AddResource(Resource type, int quantity, engine::Vector3 where) {
    if (quantity <= 0) {
        engine::Log::Warning("the dungeon's loot takes no ", quantity, " ", EnumName(type));
        return;
    }
    Add(resourceQunatity, type, quantity);
    const LocalizationController* words = LocalizationController::GetInstance();
    Float(words != nullptr ? words->GetLocalizedResourceName(type) : std::string(EnumName(type)), quantity, where);
}

void DungeonInventory::AddItem(Item item, int quantity, engine::Vector3 where) {
    if (quantity <= 0) {
        engine::Log::Warning("the dungeon's loot takes no ", quantity, " ", EnumName(item));
        return;
    }
    Add(itemQuantity, item, quantity);
    const LocalizationController* words = LocalizationController::GetInstance();
    Float(words != nullptr ? words->GetLocalizedItemName(item) : std::string(EnumName(item)), quantity, where);
}

void DungeonInventory::CopyResources(SaveData& slot) const {
    for (const auto& [type, quantity] : resourceQunatity) {
        At(slot.hasResourceBeenDiscovered, type) = true;
        // The amount is added to the stock and the loot list is left as it was, so copying twice
        // into one slot would count the loot twice.
        At(slot.resourceQuantity, type) += quantity;
    }
}

void DungeonInventory::CopyItems(SaveData& slot) const {
    for (const auto& [item, quantity] : itemQuantity) {
        At(slot.hasItemBeenDiscovered, item) = true;
        At(slot.itemQuantity, item) += quantity;
    }
}

void DungeonInventory::Float(const std::string& name, int quantity, engine::Vector3 where) const {
    if (floatingText != nullptr) floatingText->ShowNewFloatingText(name, "+", quantity, where);
}

}  // namespace game
