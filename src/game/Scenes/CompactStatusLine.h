#pragma once
// On a short canvas (a phone held sideways, see CompactHud) the HUD's top
// has room for the resource bar and one line under it: while a message is
// shown the status line (day, health, clock) makes way for it, and comes
// back when the message is gone, its letters made smaller (not below the
// smallest legible size) when a long language would reach past the column
// between the pause button's columns. On a roomy canvas both lines are shown
// at their own size.

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class ShortScreenSwitch;
class UIText;
}  // namespace engine

namespace game {

class CompactStatusLine : public engine::Component {
public:
    engine::GameObject* status = nullptr;
    const engine::GameObject* message = nullptr;
    const engine::ShortScreenSwitch* measures = nullptr;
    // The line's two labels, the column it stands in, the room its padding,
    // icon and gaps take, and its letters' own and smallest sizes.
    engine::UIText* dayAndHealth = nullptr;
    engine::UIText* clock = nullptr;
    const engine::RectTransform* column = nullptr;
    float fixedWidth = 0.0f;
    float fontSize = 32.0f;
    float minFontSize = 26.0f;

    void LateUpdate() override { Show(); }
    // Shows or hides the status line for the canvas and the message now.
    void Show();

private:
    void Fit();
};

}  // namespace game
