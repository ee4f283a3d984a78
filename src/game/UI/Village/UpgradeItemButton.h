#pragma once
// One item in the equipment choice: its icon, its name and how many are in
// store. It can be chosen when one is in store and the worker does not
// already wear it in this slot.

#include "engine/Scene/Component.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/Core/Item.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UpgradeItemButton : public engine::Component {
public:
    // Scene values.
    Item assignedItem = Item::Torch;
    engine::UIImage* icon = nullptr;
    engine::UIText* titleText = nullptr;
    engine::Button* myButton = nullptr;
    // A focus highlight of its own; may be absent.
    engine::GameObject* selection = nullptr;

    void Start() override;
    void OnEnable() override { mHighlight.Reset(); }

    void ShowEnabled(int quantity, bool has);
    void OnClick();

private:
    workerpanel::FocusHighlight mHighlight;
    engine::Subscription mClick;
};

}  // namespace game
