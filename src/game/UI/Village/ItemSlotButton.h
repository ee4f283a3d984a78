#pragma once
// One of the four equipment slots in a worker's detail view: the slot's name
// and what the worker holds there. Pressing it opens the equipment choice for
// that slot. The detail view decides whether it can be pressed: a slot the
// job cannot use, or the job's own required tool, is shown but locked.

#include "engine/Scene/Component.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/Core/Item.h"
#include "game/Core/ItemSlot.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class WorkerDataDisplay;

class ItemSlotButton : public engine::Component {
public:
    // Scene values.
    engine::UIImage* icon = nullptr;
    engine::UIText* titleText = nullptr;
    // The slot's name ("Right Hand"); may be absent.
    engine::UIText* caption = nullptr;
    engine::Button* myButton = nullptr;
    // A focus highlight of its own; may be absent.
    engine::GameObject* selection = nullptr;
    ItemSlot assignedSlot = ItemSlot::RightHand;
    WorkerDataDisplay* mDisplay = nullptr;

    void Start() override;
    void OnEnable() override;

    void ShowEnabled(Item item, bool enabled);
    void ShowEmpty(bool enabled);
    void OnClick();

private:
    workerpanel::FocusHighlight mHighlight;
    engine::Subscription mClick;
};

}  // namespace game
