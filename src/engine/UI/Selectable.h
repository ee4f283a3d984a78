#pragma once
// The base of every control a player can press or focus: buttons, toggles,
// sliders. It holds the interactable flag, the looks of its states and the
// focus callbacks; the EventSystem decides which control is pressed and
// which one has the focus (gamepad and keyboard navigation), and calls the
// hooks below.
//
// A control is interactable when its own flag is set, every group above it
// is interactable and its object is shown. It keeps its focus while it is
// shown, even when it stops being interactable (the player's place in a
// menu survives a button greying out), but Submit and presses then do nothing.

#include <cstdint>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace engine {

class Graphic;

enum class SelectionState : std::int32_t { Normal, Pressed, Selected, Disabled };

enum class MoveDirection : std::int32_t { Left, Up, Right, Down };

// How a control shows its state: a tint multiplied into its target graphic,
// optional replacement sprites, and an opacity for the whole control when
// it is not interactable.
struct SelectableLook {
    Color normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressed{0.82f, 0.78f, 0.74f, 1.0f};
    Color selected{1.0f, 1.0f, 1.0f, 1.0f};
    Color disabled{0.75f, 0.72f, 0.70f, 1.0f};
    std::string pressedSprite;
    std::string disabledSprite;
    float disabledAlpha = 0.55f;
    // Progress bars and other display-only controls show no states at all.
    bool showStates = true;
};

struct PointerEventData {
    Vector2 position;  // screen pixels
    Vector2 delta;     // since the last event of this press
};

class Selectable : public Component {
public:
    // The graphic the state tint applies to (usually the background image).
    Graphic* targetGraphic = nullptr;
    SelectableLook look;
    // False: focus navigation passes this control by.
    bool navigable = true;

    Event<> onSelect;
    Event<> onDeselect;

    bool interactable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    // Own flag, every group above, and shown.
    bool IsInteractable() const;

    // Gives this control the focus.
    void Select();
    bool isSelected() const;
    bool isPressed() const { return mPressed; }
    SelectionState state() const;

    // The kind the console reports ("Button", "Toggle", "Slider").
    virtual const char* kind() const = 0;

    // Hooks called by the EventSystem. Presses and Submit reach them only
    // while the control is interactable.
    virtual void OnPointerDown(const PointerEventData& event);
    virtual void OnPointerUp(const PointerEventData& event);
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
    // The pointer moved while this control is pressed.
    virtual void OnPointerDrag(const PointerEventData& /*event*/) {}
    // A press that turned into a scroll: no click follows.
    virtual void OnPointerCancel() { mPressed = false; }
    virtual void OnSubmit() {}
    // A navigation key while focused; true when the control used it itself
    // (a slider takes left and right).
    virtual bool OnMove(MoveDirection /*direction*/) { return false; }
    virtual void OnSelected() { onSelect.Raise(); }
    virtual void OnDeselected() { onDeselect.Raise(); }

    void OnDisable() override;

private:
    bool mInteractable = true;
    bool mPressed = false;
};

}  // namespace engine
