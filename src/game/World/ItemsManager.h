#pragma once
// The crafting and use data of every item, the settlement's item stock (kept
// in the current save slot: itemQuantity, hasItemBeenDiscovered) and the
// crafting rules. Items given to workers leave the stock; an item counts as
// discovered from the first time it enters the stock, however it came.

#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/Item.h"
#include "game/Core/Items.h"

namespace game {

class ItemsManager : public engine::Component {
public:
    static ItemsManager* GetInstance() { return mInstance; }

    PerMember<Item, Items> ItemsData{};  // scene data (data/items.json)

    static inline engine::Event<> OnItemsUpdate;

    void Awake() override { mInstance = this; }
    void OnDestroy() override;

    void AddItem(Item type, int quantity);
    // Takes quantity from the stock; short of it, empties the stock and answers false.
    bool TryRemoveItem(Item type, int quantity);
    int GetQuantity(Item type) const;
    bool IsUnlocked(Item type) const;
    bool HaveEnoughResourcesToCraft(Item type) const;
    bool PrepareCrafting(Item type, engine::Vector3 tr);
    void StartCrafting(Item type);
    void CraftingComplete(Item type);
    int GetEffectiveness(Item type) const { return At(ItemsData, type).effectiveness; }
    ItemSlot GetSlot(Item type) const { return At(ItemsData, type).slotTaken; }
    const std::string& GetIcon(Item item) const { return At(ItemsData, item).iconSprite; }
    bool IsOfType(Item item, ItemType type) const;
    bool HaveItemsOfType(ItemType type) const;

private:
    static inline ItemsManager* mInstance = nullptr;
};

}  // namespace game
