#pragma once
// A control that answers to being held rather than clicked: onPress when a
// finger (or the mouse) goes down on it, onRelease when it lifts, wherever it
// lifts, and also when the press turns into something else or the control is
// hidden meanwhile, so a hold can never be left hanging. The resource bar
// uses it to show the resources' names while it is held.

#include "engine/Core/Event.h"
#include "engine/UI/Selectable.h"

namespace game {

class PressAndHold : public engine::Selectable {
public:
    engine::Event<> onPress;
    engine::Event<> onRelease;

    bool isHeld() const { return mHeld; }

    const char* kind() const override { return "Button"; }
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerCancel() override;
    void OnDisable() override;

private:
    void Release();

    bool mHeld = false;
};

}  // namespace game
