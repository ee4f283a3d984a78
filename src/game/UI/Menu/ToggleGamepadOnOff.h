#pragma once
// Gamepad play on or off (DetectGamepad.SetGamepadStatus, stored as
// "Gamepad"), with its on/off label ("CONTROLLER : ON"). Opening the screen
// only shows the choice: a screen merely looked at must not store one,
// which would keep the first pad found from turning gamepad play on. A flip
// plays buttonClick.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class ToggleGamepadOnOff : public engine::Component {
public:
    engine::UIText* gamepad = nullptr;
    std::string buttonClick;

    void OnEnable() override { UpdateUI(); }
    void UpdateUI();
    void ToggleGamepad();
    void SetStatus(bool value);
};

}  // namespace game
