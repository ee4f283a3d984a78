#pragma once
// One entry of the build panel: a building's name, its cost lines with the
// stock of each resource (a line that falls short in the shortfall red) and
// their icons, and a progress bar while the player character builds it.
// Pressing it orders the building. The bar follows game time, so closing
// the tab and opening it again shows how far the construction has got.

#include <string>

#include "game/Core/Building.h"
#include "game/Core/Resource.h"
#include "game/UI/Village/TimedButton.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class BuildButton : public TimedButton {
public:
    // Scene values (the bar, the button and the focus highlight are TimedButton's).
    Building assignedBuilding = Building::Hearthglow;
    engine::UIText* buildText = nullptr;
    engine::UIText* resourcesText = nullptr;
    engine::UIImage* icon1 = nullptr;
    engine::UIImage* icon2 = nullptr;
    engine::UIImage* icon3 = nullptr;

    // A construction's bar starts quickly and slows towards its end.
    BuildButton() { startEase = engine::kDefaultEase; }

    void OnClick() override;
    // q: the amount required, rq: the amount in stock.
    void ShowEnabled(bool value, int numberOfResources, Resource r1, int q1, int rq1, Resource r2, int q2, int rq2,
                     Resource r3, int q3, int rq3);
};

}  // namespace game
