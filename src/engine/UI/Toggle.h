#pragma once
// An on/off switch: a click or Submit flips it. The checkmark object is
// shown exactly while it is on.

#include "engine/Core/Event.h"
#include "engine/UI/Selectable.h"

namespace engine {

class GameObject;

class Toggle : public Selectable {
public:
    GameObject* checkmark = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return mIsOn; }
    void SetIsOn(bool on);
    // Sets the state without raising onValueChanged (a screen showing a setting).
    void SetIsOnWithoutNotify(bool on);

    const char* kind() const override { return "Toggle"; }
    void Start() override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnSubmit() override;

private:
    void ShowCheckmark();
    bool mIsOn = false;
};

}  // namespace engine
