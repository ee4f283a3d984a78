#pragma once
// The crafting panel, third tab of the bottom menu: the items whose workshop
// stands, each with its cost, the stock of each resource and the number
// already in store. Pressing an entry orders one; the entry's timer then
// makes it, and its end adds the item to the stock, whether the tab is open
// or not. The panel redraws completely on every stock change, completed
// building and change of the item stock, and shows its tab's badge when the
// number of affordable items changes.
//
// Hiding the panel hides only its content: it keeps refreshing and its
// timers keep running while its tab is closed.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/CraftingNotice.h"
#include "game/UI/Village/ITabs.h"
#include "game/UI/Village/VillagePanels.h"
#include "game/Core/Item.h"

namespace engine {
class GameObject;
}

namespace game {

class ItemButton;

class ItemUI : public engine::Component, public ITabs, public CraftingNotice {
public:
    static ItemUI* GetInstance() { return mInstance; }

    // Scene values.
    PerMember<Item, ItemButton*> CraftButtons{};
    engine::GameObject* content = nullptr;
    // Says what unlocks crafting while no item can be made yet.
    engine::GameObject* nothingToCraft = nullptr;
    // The panel's labels, which follow the language's font when it is shown.
    PanelLabels labels;

    // The number of affordable items at the last refresh.
    int mPreviousCount = 0;
    // The item whose crafting was started last.
    Item lastCrafted = Item::Torch;

    void Awake() override {
        mInstance = this;
        Listen();
    }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    void UpdateCraftUI();
    // Called by the item stock with the item's crafting time.
    void StartCrafting(Item type, float duration);
    // Called by the item stock when the item is finished.
    void DoneCrafting(Item type);
    void TurnOffButton(Item type);
    bool IsCrafting(Item type) const override;
    // What a player can press in this panel now: the entry is shown and
    // pressable (affordable, not being made), the crafting tab is open to the
    // player and the player character lives. The console's craft order asks
    // this same question.
    bool IsItemPressable(Item type) const;
    // Nothing to focus first: the toolkit's first focus serves.
    void SelectFirstButton() {}

    // What the panel was asked, in order: read by the tests of the crafting rules.
    struct Timer {
        Item item;
        float duration;
    };
    std::vector<Timer> craftingStarted;
    std::vector<Item> craftingDone;

private:
    static inline ItemUI* mInstance = nullptr;
    std::vector<engine::Subscription> mSubscriptions;
};

}  // namespace game
