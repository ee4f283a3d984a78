#pragma once
// One entry of the build panel: a building's name, its cost lines with the
// stock of each resource (a line that falls short in the shortfall red) and
// their icons, and a progress bar while the player character builds it.
// Pressing it orders the building. The bar follows game time, so closing
// the tab and opening it again shows how far the construction has got.

#include <string>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/UI/Village/BarRun.h"
#include "game/Core/Building.h"
#include "game/Core/Resource.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class BuildButton : public engine::Component {
public:
    // Scene values.
    Building assignedBuilding = Building::Hearthglow;
    engine::GameObject* selection = nullptr;  // may be absent (the toolkit's focus ring serves)
    engine::UIText* buildText = nullptr;
    engine::UIText* resourcesText = nullptr;
    engine::UIImage* icon1 = nullptr;
    engine::UIImage* icon2 = nullptr;
    engine::UIImage* icon3 = nullptr;
    engine::Slider* progressBar = nullptr;
    engine::Button* myButton = nullptr;  // set by Bind

    // Run-time state: a construction runs since mStartTime (game time) for mDuration seconds.
    bool isActivated = false;
    float mDuration = 0.0f;
    float mStartTime = 0.0f;

    void Bind(engine::Button& button);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClick();
    // q: the amount required, rq: the amount in stock.
    void ShowEnabled(bool value, int numberOfResources, Resource r1, int q1, int rq1, Resource r2, int q2, int rq2,
                     Resource r3, int q3, int rq3);
    void Activate(float duration);

private:
    BarRun mBar;
    engine::Subscription mClick;
    engine::Subscription mDeselect;
};

}  // namespace game
