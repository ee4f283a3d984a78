#pragma once
// One entry of the crafting panel: the item's name with the number in store,
// its cost lines with the stock of each resource and their icons, and a
// progress bar while the item is made. The end of the bar is the moment the
// item is finished: the entry then tells the item stock. Its timer runs on
// game time whether the panel is shown or not, so an item ordered before the
// tab was closed is still finished on time.

#include "engine/Scene/Component.h"
#include "game/Core/Item.h"
#include "game/Core/Resource.h"
#include "game/UI/Village/BarRun.h"
#include "game/UI/Village/ButtonBinding.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class ItemButton : public engine::Component {
public:
    // Scene values.
    Item assignedItem = Item::Torch;
    engine::UIText* titleText = nullptr;
    engine::UIText* resourcesText = nullptr;
    engine::Slider* progressBar = nullptr;
    engine::Button* myButton = nullptr;  // set by Bind
    engine::UIImage* icon1 = nullptr;
    engine::UIImage* icon2 = nullptr;
    engine::UIImage* icon3 = nullptr;
    engine::GameObject* selection = nullptr;  // may be absent (the toolkit's focus ring serves)

    // An item is being made: refreshes leave the entry greyed.
    bool isCrafting = false;

    void Bind(engine::Button& button);
    void OnEnable() override;
    void OnDestroy() override;

    void OnClick();
    // q: the amount required, rq: the amount in stock.
    void ShowEnabled(Item itm, bool value, int quantity, int numberOfResources, Resource r1, int q1, int rq1,
                     Resource r2, int q2, int rq2, Resource r3, int q3, int rq3);
    void Activate(float duration);
    void Deactivate() { isCrafting = false; }

    // How far the item is made, 0..1 (0 when nothing is being made).
    float Progress() const { return mBar.Progress(); }

private:
    BarRun mBar;
    ButtonBinding mBinding;
};

}  // namespace game
