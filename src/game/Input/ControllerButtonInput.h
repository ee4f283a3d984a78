#pragma once
// What one screen does with the gamepad's and keyboard's named buttons. The
// input stack forwards the buttons to the screen that is current (OnA for
// "Submit", OnY for "Options", OnB for "Cancel"...), and each forwarded
// button calls this screen's callback for it, but only while the screen's UI
// group (canvas) is interactable: a screen behind a pop-up, or one still
// fading in, ignores them. Without a group the screen answers while shown.
//
// defaultSelected answers the control that takes the focus when the screen
// becomes current, so that the arrows and the d-pad start inside the screen
// that was just opened. A screen that goes away stops being current.

#include <functional>

#include "engine/Scene/Component.h"

namespace engine {
class Selectable;
class UIGroup;
}  // namespace engine

namespace game {

class ControllerButtonInput : public engine::Component {
public:
    engine::UIGroup* canvas = nullptr;
    std::function<void()> xEvent;
    std::function<void()> yEvent;
    std::function<void()> aEvent;
    std::function<void()> bEvent;
    std::function<void()> yDownEvent;
    std::function<void()> lbEvent;
    std::function<void()> rbEvent;
    std::function<void()> startEvent;
    std::function<engine::Selectable*()> defaultSelected;
    // A screen that takes the buttons on its first frame (a scene's only screen).
    bool takeOnStart = false;

    void OnA() { Invoke(aEvent); }
    void OnB() { Invoke(bEvent); }
    void OnX() { Invoke(xEvent); }
    void OnY() { Invoke(yEvent); }
    void OnYDown() { Invoke(yDownEvent); }
    void OnLB() { Invoke(lbEvent); }
    void OnRB() { Invoke(rbEvent); }
    void OnStart();

    // Gives the focus to the screen's default control, when it has one that
    // can take it now; false when it has none yet.
    bool SelectDefault();
    // Whether the screen's buttons are answered now (group interactable, shown).
    bool Answers() const;

    void Start() override;
    void OnDestroy() override;

private:
    void Invoke(const std::function<void()>& callback);
};

}  // namespace game
