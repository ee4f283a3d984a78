#pragma once
// The equipment choice, fourth screen of the workers tab: the items the
// worker's job can use in the chosen slot that the village can make now or
// has had before, each with its number in store, and a button to take off
// what the worker wears there (absent when the slot is empty). Choosing an
// item moves it from the store into the slot, and what was there back into
// the store. It redraws when shown and whenever the stock, the buildings or
// the items change while it is shown; the gamepad's back button returns to
// the detail view, its action button takes the item off.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/EnumNames.h"
#include "game/Core/Item.h"
#include "game/Core/ItemSlot.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

namespace game {

class AI;
class UpgradeItemButton;

class UpgradeItemUI : public engine::Component {
public:
    static UpgradeItemUI* GetInstance() { return mInstance; }

    // Scene values: the entry of each item, by item (an entry may be absent).
    PerMember<Item, UpgradeItemButton*> UpgradeItemButtons{};
    engine::UIText* characterName = nullptr;
    engine::UIText* slot = nullptr;
    engine::GameObject* unequipButton = nullptr;
    engine::Button* backButton = nullptr;

    // The worker being equipped.
    AI* current = nullptr;

    void Awake() override { mInstance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateCraftUI();
    void ShowForWorker(AI* worker);
    // Back to the detail view of the worker.
    void Back();
    void UnequipItem();
    void TurnOffButton(Item type);
    // The screen has no default button.
    void SelectFirstButton() {}

    // Whether the choice for the worker's slot lists the item: its job can
    // use it there, and it can be made now or has been in store before.
    static bool IsListed(const AI& worker, Item item, ItemSlot itemSlot);

private:
    static inline UpgradeItemUI* mInstance = nullptr;
    std::vector<engine::Subscription> mSubscriptions;
    engine::Subscription mUnequipClick;
    engine::Subscription mBackClick;
};

}  // namespace game
