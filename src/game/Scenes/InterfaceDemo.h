#pragma once
// A panel of sample controls on the placeholder main menu: buttons (one
// greyed out), a slider, a toggle, a progress bar, two tabs and a list of 30
// rows that the tabs fill with villagers or with stores, so
// the interface toolkit can be tried by mouse, touch, keyboard and gamepad,
// and by the console's `ui` and `press`, before the real menu screens exist.
// Its status line says what the last action did.

#include <array>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace engine {
class Button;
class Scene;
class Slider;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

// Builds the demo's canvas and panel into the scene.
void BuildInterfaceDemo(engine::Scene& scene);

class InterfaceDemo : public engine::Component {
public:
    // The controls it reports on, made by BuildInterfaceDemo.
    engine::UIText* status = nullptr;
    engine::UIText* volumeLabel = nullptr;
    engine::Slider* warmth = nullptr;
    engine::UIImage* bellBadge = nullptr;
    std::array<engine::Button*, 2> tabs{};
    std::vector<engine::UIText*> rowLabels;

    void RingBell();
    void StokeFire();
    void SetVolume(float value);
    void SetLanterns(bool lit);
    void ChooseRow(int row);
    // 0: the villagers, 1: the stores.
    void ShowTab(int tab);

    // Keeps a subscription for as long as the demo lives.
    void Keep(engine::Subscription subscription) { mSubscriptions.push_back(std::move(subscription)); }

private:
    void Say(std::string text);

    int mRings = 0;
    int mTab = 0;
    std::vector<engine::Subscription> mSubscriptions;
};

}  // namespace game
