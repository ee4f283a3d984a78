#pragma once
// What one screen of the menu does with the gamepad's (and keyboard's)
// buttons: A, B and Y, each a callback, gated by the screen's UI group: a
// screen that is not interactable ignores them. defaultSelected answers the
// control that gets the focus when the screen becomes current, so that
// navigation starts inside the screen that was just opened.
//
// The menu hands the buttons from screen to screen through MenuInputRouter.

#include <functional>

#include "engine/Scene/Component.h"

namespace engine {
class Selectable;
class UIGroup;
}  // namespace engine

namespace game {

class MenuScreenInput : public engine::Component {
public:
    engine::UIGroup* canvas = nullptr;
    std::function<engine::Selectable*()> defaultSelected;
    std::function<void()> aEvent;
    std::function<void()> bEvent;
    std::function<void()> yEvent;

    void OnA() { Invoke(aEvent); }
    void OnB() { Invoke(bEvent); }
    void OnY() { Invoke(yEvent); }

private:
    void Invoke(const std::function<void()>& callback);
};

}  // namespace game
