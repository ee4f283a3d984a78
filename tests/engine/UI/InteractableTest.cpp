/*
 * Drives buttons, toggles and groups with simulated pointer and submit input, and checks which
 * control is clicked, selected, pressed or hovered. Pointer events sent by hand are followed by a
 * frame before the result is read. Positions are chosen from the rectangles given at creation,
 * which are relative to the parent.
 */
#include <gtest/gtest.h>

#include "engine/UI/Toggle.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UITestSupport.h"

namespace {

using engine::GameObject;

class InteractableTest : public uitest::UITest {};

TEST_F(InteractableTest, AClickNeedsTheButtonAndEveryGroupAboveItInteractable) {
    GameObject& screen = Element(canvasObject(), "Screen", {0, 0, 1920, 1080});
    GameObject& panel = Element(screen, "Panel", {100, 100, 800, 600});
    auto& outer = screen.AddComponent<engine::UIGroup>();
    auto& inner = panel.AddComponent<engine::UIGroup>();
    int clicks = 0;
    engine::Button& button = CountingButton(panel, "Go", {100, 100, 300, 100}, clicks);

    struct Case {
        bool button, inner, outer;
        int expectedClicks;
    };
    // One row has everything on and each other row turns off a single gate, so a gate that is
    // ignored cannot hide behind another.
    const Case cases[] = {
        {true, true, true, 1},
        {false, true, true, 0},
        {true, false, true, 0},
        {true, true, false, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        button.SetInteractable(c.button);
        inner.interactable = c.inner;
        outer.interactable = c.outer;
        EXPECT_EQ(button.IsInteractable(), c.expectedClicks == 1);
        // The panel's and the button's offsets add up, so the button covers 200 to 500 across and
        // 200 to 300 up, and this is its centre.
        Tap(350, 250);
        EXPECT_EQ(clicks, c.expectedClicks) << c.button << c.inner << c.outer;
        // Submit on the focused button is gated the same way.
        button.Select();
        Submit();
        // The counter is not reset after the tap, so an open row reaches 2 and a closed one stays
        // at 0.
        EXPECT_EQ(clicks, 2 * c.expectedClicks) << c.button << c.inner << c.outer;
    }
}

TEST_F(InteractableTest, ANonInteractableGroupSwallowsPressesMeantForWhatIsBehindIt) {
    int behindClicks = 0;
    CountingButton(canvasObject(), "Behind", {100, 100, 400, 200}, behindClicks);
    GameObject& popup = Panel(canvasObject(), "Popup", {0, 0, 1920, 1080});
    auto& group = popup.AddComponent<engine::UIGroup>();
    int popupClicks = 0;
    CountingButton(popup, "Yes", {200, 150, 100, 100}, popupClicks);

    group.interactable = false;
    Tap(250, 200);  // on the popup's button, above the one behind
    Tap(450, 250);  // on the popup's background, above the one behind
    EXPECT_EQ(popupClicks, 0);
    EXPECT_EQ(behindClicks, 0);
    // A refused press does not move the focus either.
    EXPECT_EQ(mEvents->selected(), nullptr);

    group.interactable = true;
    // The same point now clicks, which shows that the earlier tap did hit the popup's button and
    // was refused by the group.
    Tap(250, 200);
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(behindClicks, 0);
}

TEST_F(InteractableTest, AClickCompletesOnlyWhereItBeganAndAToggleFlips) {
    int clicks = 0;
    CountingButton(canvasObject(), "A", {0, 0, 200, 100}, clicks);
    GameObject& other = Panel(canvasObject(), "B", {400, 0, 200, 100});
    auto& toggle = other.AddComponent<engine::Toggle>();
    std::vector<bool> changes;
    mSubscriptions.push_back(toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); }));

    // Press and release are sent separately because they must land on different controls: A covers
    // 0 to 200 across and B 400 to 600.
    engine::Input::PointerDown({50, 50});
    Frames(1);
    EXPECT_TRUE(mEvents->selected() != nullptr && mEvents->selected()->isPressed());
    engine::Input::PointerMove({450, 50});
    Frames(1);
    engine::Input::PointerUp({450, 50});
    Frames(1);
    // A gets no click because the release was elsewhere, and B does not flip because the press did
    // not begin on it.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(changes.empty());

    Tap(450, 50);
    Tap(450, 50);
    // The toggle starts off, so two taps report on and then off. The extra parentheses keep the
    // macro from splitting the list at its comma.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace

namespace {

// A mouse resting over a control lights it (a desktop player sees what a
// click will press); moving off it, pressing, or the control greying out
// puts the light out.
TEST_F(InteractableTest, TheControlUnderAMovingMouseIsHovered) {
    int clicks = 0;
    engine::Button& button = CountingButton(canvasObject(), "Go", {100, 100, 300, 100}, clicks);
    EXPECT_EQ(mEvents->hovered(), nullptr);
    engine::Input::PointerMove({250.0f, 150.0f});
    Frames(1);
    EXPECT_EQ(mEvents->hovered(), &button);
    engine::Input::PointerDown({250.0f, 150.0f});
    Frames(1);
    EXPECT_EQ(mEvents->hovered(), nullptr) << "a pressed control shows its pressed look instead";
    EXPECT_EQ(button.state(), engine::SelectionState::Pressed);
    engine::Input::PointerUp({250.0f, 150.0f});
    Frames(1);
    // The pointer has not moved since the press, so the release alone must bring the hover back.
    EXPECT_EQ(mEvents->hovered(), &button);
    button.SetInteractable(false);
    // One pixel further is still well inside the button, so only the greying out can end the
    // hover.
    engine::Input::PointerMove({251.0f, 150.0f});
    Frames(1);
    EXPECT_EQ(mEvents->hovered(), nullptr) << "a greyed control promises nothing";
    button.SetInteractable(true);
    engine::Input::PointerMove({900.0f, 900.0f});
    Frames(1);
    EXPECT_EQ(mEvents->hovered(), nullptr);
}

}  // namespace
