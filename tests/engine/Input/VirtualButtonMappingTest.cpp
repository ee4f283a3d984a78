/*
 * Feeds SDL events into InputDevices and reads the outcome from the static Input state, where keys
 * and controller buttons become named virtual buttons, letter keys and the stick become the camera
 * axis, and the left mouse button becomes a touch. Keyboard and mouse events are built by hand and
 * handled directly, while the controller is a virtual one whose events travel through SDL's queue
 * and need Pump. Input is shared by the whole process, so the fixture resets it around each test,
 * and tests that step through several presses call EndFrame so that one press is not counted with
 * the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputDevices.h"

namespace {

using engine::Input;

class VirtualButtonMappingTest : public ::testing::Test {
protected:
    VirtualButtonMappingTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        Input::Reset();
    }
    ~VirtualButtonMappingTest() override {
        Input::Reset();
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }

    // Delivers what SDL has queued, as the platform does before a frame.
    void Pump() {
        // Handling an event can queue further ones, as opening a controller may, and the repeated
        // rounds deliver those within the same call.
        SDL_Event event;
        for (int round = 0; round < 3; ++round) {
            SDL_PumpEvents();
            while (SDL_PollEvent(&event) != 0) mDevices.Handle(event);
        }
    }

    // Fields not set here stay zero, so the event is no auto-repeat, and the scancode is left
    // unset: the mapping has to work from the key symbol.
    static SDL_Event KeyEvent(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        return event;
    }

    engine::InputDevices mDevices;
};

TEST_F(VirtualButtonMappingTest, KeyboardKeysPressTheirVirtualButtons) {
    struct Case {
        SDL_Keycode key;
        const char* button;
    };
    const Case cases[] = {
        {SDLK_RETURN, "Submit"}, {SDLK_SPACE, "Submit"},   {SDLK_ESCAPE, "Cancel"},  {SDLK_f, "Action"},
        {SDLK_p, "Options"},     {SDLK_DELETE, "Options"}, {SDLK_q, "LeftTab"},      {SDLK_TAB, "RightTab"},   {SDLK_PAGEDOWN, "RightTab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        mDevices.Handle(KeyEvent(c.key, true));
        // A press is recorded twice, under SDL's name for the key and under the virtual button it
        // maps to.
        EXPECT_TRUE(Input::GetKeyDown(SDL_GetKeyName(c.key)));
        EXPECT_TRUE(Input::GetButtonDown(c.button));
        EXPECT_EQ(Input::buttonsDown().size(), 1u) << "a key presses only its own button";
        // The held state must survive the end of the frame. Each key is then released before the
        // next, since Return and Space share Submit and an overlap would hide the second press.
        Input::EndFrame();
        EXPECT_TRUE(Input::GetButton(c.button));
        mDevices.Handle(KeyEvent(c.key, false));
        EXPECT_TRUE(Input::GetButtonUp(c.button));
        EXPECT_FALSE(Input::GetButton(c.button));
        Input::EndFrame();
    }
}

TEST_F(VirtualButtonMappingTest, AButtonHeldByTwoKeysIsReleasedWithTheLast) {
    mDevices.Handle(KeyEvent(SDLK_RETURN, true));
    mDevices.Handle(KeyEvent(SDLK_SPACE, true));
    // One of two holders lets go, so the button must stay down; a plain on/off flag would already
    // read it as released.
    mDevices.Handle(KeyEvent(SDLK_RETURN, false));
    EXPECT_TRUE(Input::GetButton("Submit"));
    mDevices.Handle(KeyEvent(SDLK_SPACE, false));
    EXPECT_FALSE(Input::GetButton("Submit"));
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
}

TEST_F(VirtualButtonMappingTest, LetterKeysMoveTheCameraAxisAndArrowsOnlyTheFocus) {
    mDevices.Handle(KeyEvent(SDLK_a, true));
    EXPECT_FLOAT_EQ(Input::GetAxis("MoveCamera"), -1.0f);
    mDevices.Handle(KeyEvent(SDLK_d, true));  // both: they cancel out
    EXPECT_FLOAT_EQ(Input::GetAxis("MoveCamera"), 0.0f);
    // Each key's direction is tracked by itself: -1 and +1 summed to 0, and letting go of the left
    // one uncovers the +1 still held.
    mDevices.Handle(KeyEvent(SDLK_a, false));
    EXPECT_FLOAT_EQ(Input::GetAxis("MoveCamera"), 1.0f);
    mDevices.Handle(KeyEvent(SDLK_d, false));
    EXPECT_FLOAT_EQ(Input::GetAxis("MoveCamera"), 0.0f);
    // An arrow moves the focus in a menu, never the camera behind it.
    mDevices.Handle(KeyEvent(SDLK_LEFT, true));
    EXPECT_TRUE(Input::GetKeyDown("Left"));
    EXPECT_FLOAT_EQ(Input::GetAxis("MoveCamera"), 0.0f);
    mDevices.Handle(KeyEvent(SDLK_LEFT, false));
}

TEST_F(VirtualButtonMappingTest, AGameControllersButtonsAndStickArriveThroughSdl) {
    engine::Gamepads& pads = mDevices.gamepads();
    ASSERT_TRUE(pads.available());
    ASSERT_TRUE(pads.AttachVirtual());
    // Attaching only makes the device known to SDL; the controller is opened when its added event
    // is handled.
    Pump();
    EXPECT_EQ(pads.openCount(), 1) << "plugging in opens the controller";
    const auto& names = Input::GetJoystickNames();
    EXPECT_NE(std::find(names.begin(), names.end(), engine::Gamepads::kVirtualName), names.end());

    struct Case {
        SDL_GameControllerButton pad;
        const char* button;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "Submit"},  {SDL_CONTROLLER_BUTTON_B, "Cancel"},
        {SDL_CONTROLLER_BUTTON_X, "Action"},  {SDL_CONTROLLER_BUTTON_Y, "Options"},
        {SDL_CONTROLLER_BUTTON_START, "Options"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LeftTab"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RightTab"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Setting the button changes the virtual device alone, and Input learns of it through the
        // events that Pump delivers.
        ASSERT_TRUE(pads.SetVirtualButton(c.pad, true));
        Pump();
        EXPECT_TRUE(Input::GetButtonDown(c.button));
        EXPECT_EQ(Input::buttonsDown().size(), 1u);
        EXPECT_FLOAT_EQ(Input::GetAxis("MoveCamera"), 0.0f) << "only the stick moves the camera";
        Input::EndFrame();
        ASSERT_TRUE(pads.SetVirtualButton(c.pad, false));
        Pump();
        EXPECT_TRUE(Input::GetButtonUp(c.button));
        Input::EndFrame();
    }

    ASSERT_TRUE(pads.SetVirtualAxis(SDL_CONTROLLER_AXIS_LEFTX, -1.0f));
    Pump();
    // SDL carries the stick as a 16-bit integer, so the full deflection is compared with a
    // tolerance.
    EXPECT_NEAR(Input::GetAxis("MoveCamera"), -1.0f, 0.01f);
    // The stick comes straight from full left, so this also shows that entering the dead zone
    // brings the axis back to exactly 0 and does not leave the last value standing.
    ASSERT_TRUE(pads.SetVirtualAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.1f));  // inside the dead zone
    Pump();
    EXPECT_FLOAT_EQ(Input::GetAxis("MoveCamera"), 0.0f);

    ASSERT_TRUE(pads.DetachVirtual());
    Pump();
    EXPECT_EQ(pads.openCount(), 0) << "unplugging closes it";
    // The name must leave the list as well as the controller being closed, or the game would still
    // see a controller.
    EXPECT_EQ(std::find(Input::GetJoystickNames().begin(), Input::GetJoystickNames().end(),
                        engine::Gamepads::kVirtualName),
              Input::GetJoystickNames().end());
}

TEST_F(VirtualButtonMappingTest, TheMouseIsTheFirstTouchInOutputPixels) {
    // The click at (100, 40) in window points is therefore expected at (200, 80).
    mDevices.SetPointerScale(2.0f, 2.0f);  // a high-DPI window: two pixels per point
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the left button 1, while Input knows the same touch as button 0.
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 40;
    mDevices.Handle(event);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (engine::Vector2{200.0f, 80.0f}));
    // The same event is turned into a right-button release while the left is still held, which
    // must not end the touch.
    event.button.button = SDL_BUTTON_RIGHT;
    event.type = SDL_MOUSEBUTTONUP;
    mDevices.Handle(event);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "other mouse buttons are not the touch";
}

}  // namespace
