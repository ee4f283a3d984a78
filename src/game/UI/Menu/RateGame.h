#pragma once
// The rate-the-game button of the options screen: shown once the current
// save slot has lived more than rateAfterDays days (6: from day 7 on) and
// only when the store build switch is off. Pressing it plays the click and
// opens the game's page (the address in assets/scenes/settings.json).

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class RateGame : public engine::Component {
public:
    engine::GameObject* rateButton = nullptr;
    std::string buttonClick;

    void OnEnable() override { Refresh(); }
    void Refresh();
    void OnRateUsClick();
    // Whether the button belongs on screen now.
    static bool Offered();
};

}  // namespace game
