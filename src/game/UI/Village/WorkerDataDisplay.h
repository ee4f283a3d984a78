#pragma once
// The detail view of one worker, third screen of the workers tab: its name,
// its job on the button that changes it, and its four equipment slots. A slot
// can be pressed when there is something to do there: the worker holds an
// item in it, or the store has an item the job can use in it. The job's own
// required tool is shown but cannot be taken off. The gamepad's back button
// returns to the list of the worker's job, its action button opens the
// choice of a new job.

#include <optional>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/EnumNames.h"
#include "game/Core/Item.h"
#include "game/Core/ItemSlot.h"

namespace engine {
class Button;
class UIText;
}  // namespace engine

namespace game {

class AI;
class ItemSlotButton;

class WorkerDataDisplay : public engine::Component {
public:
    // Scene values.
    engine::UIText* displayText = nullptr;
    engine::UIText* workButtonText = nullptr;
    engine::Button* workButton = nullptr;
    engine::Button* backButton = nullptr;
    PerMember<ItemSlot, ItemSlotButton*> slotButtons{};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // What a slot button shows for the worker: the item in it (none when
    // empty) and whether it can be pressed.
    struct SlotView {
        std::optional<Item> item;
        bool pressable = false;
    };
    static SlotView DescribeSlot(const AI& worker, ItemSlot slot);

    void Show();
    void ClickAssignWorkButton();
    void Back();
    void ShowUpgradeItems(ItemSlot slot);
    AI* GetAssigned() const { return mAssigned; }

private:
    AI* mAssigned = nullptr;
    engine::Subscription mBack;
    engine::Subscription mAction;
    engine::Subscription mWorkClick;
    engine::Subscription mBackClick;
};

}  // namespace game
