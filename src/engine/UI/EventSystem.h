#pragma once
// Turns the frame's input into interface events. One EventSystem serves all
// canvases of the loaded scenes (the first one enabled is the current one;
// another stays idle until the current one goes away). Each Update, before it reads input, the canvases
// rebuild their marked layouts. Then:
//
//   pointer   a press goes to the top-most element under the pointer (see
//             UIHitTester); the control it belongs to is pressed and takes
//             the focus when it is interactable, and nothing at all happens
//             when it is not (the press stops there). Releasing over the same
//             control clicks it. A press that travels past the drag threshold
//             inside a scroll view scrolls it instead and clicks nothing; a
//             pressed slider follows the pointer.
//   wheel     scrolls the scroll view under the pointer.
//   focus     "Up", "Down", "Left", "Right" (keys, or virtual buttons of those
//             names from a gamepad's d-pad) move the focus between controls
//             (FocusNavigator); the first one gives focus to the first control
//             when none has it. A focused slider takes left and right itself.
//             Moving the focus into a scroll view scrolls it into view.
//   Submit    clicks the focused control; with none focused, it focuses the
//             first one (as the first navigation key does).
//
// The focus ring is drawn only while the player navigates with keys or a
// gamepad (focusVisible): a tap focuses a control without ringing it.

#include <cstdint>
#include <string>

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/UI/UIHitTester.h"

namespace engine {

class ScrollView;
class Selectable;

class EventSystem : public Component {
public:
    // Millimetres a press may travel and still click (at least kDragThresholdPixels).
    static constexpr float kDragThresholdMillimetres = 2.0f;
    static constexpr float kDragThresholdPixels = 10.0f;

    static EventSystem* current() { return sCurrent; }
    // Whether the screen point (pixels) lies over any interface element that
    // catches presses, on any canvas of the loaded scenes.
    static bool IsPointerOverUIObject(float x, float y);

    Selectable* selected() const { return mSelected; }
    // The interactable control under a mouse that moves with no button
    // held, or nullptr: what a desktop player is about to click.
    const Selectable* hovered() const { return mHovered; }
    // Moves the focus (nullptr: none), with the lost and gained callbacks, and
    // scrolls the scroll views around the control to show it.
    void SetSelected(Selectable* selectable);
    bool focusVisible() const { return mFocusVisible; }

    // Clicks since the program started, and the path of the last control
    // clicked, over every scene (the console checks that a press arrived,
    // even when the click loaded another scene).
    static std::uint64_t clickCount() { return sClickCount; }
    static const std::string& lastClickedPath() { return sLastClickedPath; }

    // A control or scroll view that is going away.
    void Forget(Selectable& selectable);
    void Forget(const ScrollView& scrollView);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ChangeSelection(Selectable* selectable, bool reveal);
    void ProcessPointer();
    void UpdateHover(Vector2 at);
    void PointerPressed(Vector2 at);
    void PointerHeld(Vector2 at);
    void PointerReleased(Vector2 at);
    void ProcessWheel();
    void ProcessNavigation();
    void Click(Selectable& selectable, Vector2 at);
    static void NoteClick(const Selectable& selectable);
    void RevealInScrollViews(const Selectable& selectable);
    float DragThreshold() const;

    static inline EventSystem* sCurrent = nullptr;

    Selectable* mSelected = nullptr;
    Selectable* mPressed = nullptr;
    Selectable* mHovered = nullptr;
    Vector2 mHoverProbe{-1.0f, -1.0f};
    std::uint64_t mHoverGeneration = 0;
    Selectable* mFocusBeforePress = nullptr;
    ScrollView* mDragCandidate = nullptr;
    bool mPointerDown = false;
    bool mDragging = false;
    Vector2 mPressPosition{};
    Vector2 mLastPosition{};
    bool mFocusVisible = false;
    static inline std::uint64_t sClickCount = 0;
    static inline std::string sLastClickedPath;
};

}  // namespace engine
