// The input stack hands the named buttons to the one current screen, with
// half a second of real time ignored after each change; a screen answers
// only while its group is interactable; the gamepad detector takes the
// first pad found according to the stored choice.

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/UI/UIGroup.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/DetectGamepad.h"
#include "game/Input/InputStack.h"
#include "game/Input/ToggleControllerUI.h"

namespace {

using game::ControllerButtonInput;
using game::DetectGamepad;
using game::InputStack;

class InputStackTest : public enginetest::EngineTest {
protected:
    InputStackTest() : stack(InputStack::Spawn(scene())) {}
    ~InputStackTest() override {
        engine::Input::Reset();
        std::filesystem::remove_all(mDir);
    }

    // A screen whose every callback writes its letter into calls.
    ControllerButtonInput& Screen(const std::string& name) {
        engine::GameObject& object = scene().CreateObject(name);
        auto& group = object.AddComponent<engine::UIGroup>();
        auto& screen = object.AddComponent<ControllerButtonInput>();
        screen.canvas = &group;
        auto note = [this, name](const char* letter) { return [this, name, letter] { calls.push_back(name + ":" + letter); }; };
        screen.aEvent = note("A");
        screen.bEvent = note("B");
        screen.xEvent = note("X");
        screen.yEvent = note("Y");
        screen.yDownEvent = note("YDown");
        screen.lbEvent = note("LB");
        screen.rbEvent = note("RB");
        return screen;
    }
    void Release(const std::string& button) {
        engine::Input::ButtonDown(button);
        Frames(1);
        engine::Input::ButtonUp(button);
        Frames(1);
    }
    // Past the half-second block (real time runs on while the clock is stopped).
    void PastBlock() { Frames(32); }

    // The store registers itself as the game's before the detector reads it.
    std::filesystem::path mDir = std::filesystem::temp_directory_path() /
                                 ("hearthglow-input-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::PreferenceStore store{mDir / "preferences.json"};
    InputStack& stack;
    std::vector<std::string> calls;
};

TEST_F(InputStackTest, EachVirtualButtonReachesItsCallbackOnItsEdge) {
    ControllerButtonInput& screen = Screen("Hud");
    stack.Add(&screen);
    PastBlock();
    struct Case {
        const char* button;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Submit", {"Hud:A"}},   {"Cancel", {"Hud:B"}},  {"Action", {"Hud:X"}},
        {"LeftTab", {"Hud:LB"}}, {"RightTab", {"Hud:RB"}},
        // Pressed gives YDown at once; released gives Y a frame later.
        {"Options", {"Hud:YDown", "Hud:Y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        calls.clear();
        Release(c.button);
        EXPECT_EQ(calls, c.expected);
    }
    // Pressed and released within one frame: OnYDown comes before OnY.
    calls.clear();
    engine::Input::ButtonDown("Options");
    engine::Input::ButtonUp("Options");
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hud:YDown", "Hud:Y"}));
}

TEST_F(InputStackTest, AddReplacesTheReceiverAndIgnoresButtonsForHalfASecondOfRealTime) {
    ControllerButtonInput& first = Screen("First");
    ControllerButtonInput& second = Screen("Second");
    stack.Add(&first);
    engine::Time::SetTimeScale(0.0f);  // a paused game: the block still ends
    Release("Submit");
    EXPECT_TRUE(calls.empty()) << "a release just after the change is ignored";
    EXPECT_TRUE(stack.ignoreInput);
    PastBlock();
    EXPECT_FALSE(stack.ignoreInput);
    Release("Submit");
    EXPECT_EQ(calls, (std::vector<std::string>{"First:A"}));

    stack.Add(&second);
    EXPECT_EQ(stack.CurrentName(), "Second");
    Frames(20);
    // A change during the block starts the half second again.
    stack.Add(&second);
    Frames(20);
    Release("Cancel");
    EXPECT_EQ(calls.size(), 1u) << "still within half a second of the last change";
    PastBlock();
    Release("Cancel");
    EXPECT_EQ(calls.back(), "Second:B") << "only the current screen receives";
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(InputStackTest, AScreenWhoseGroupIsNotInteractableOrHiddenIgnoresButtons) {
    ControllerButtonInput& screen = Screen("Slots");
    stack.Add(&screen);
    PastBlock();
    screen.canvas->interactable = false;  // a pop-up covers it
    Release("Submit");
    Release("Options");
    EXPECT_TRUE(calls.empty());
    screen.canvas->interactable = true;
    screen.gameObject().SetActive(false);
    Release("Submit");
    EXPECT_TRUE(calls.empty());
    screen.gameObject().SetActive(true);
    Release("Submit");
    EXPECT_EQ(calls, (std::vector<std::string>{"Slots:A"}));
}

TEST_F(InputStackTest, WithNoScreenButtonsAreCountedButCallNothingAndADestroyedScreenIsForgotten) {
    ControllerButtonInput& screen = Screen("Popup");
    stack.Add(&screen);
    PastBlock();
    screen.gameObject().Destroy();
    Frames(1);
    EXPECT_EQ(stack.currentSelected, nullptr);
    const int before = stack.forwarded();
    Release("Submit");
    EXPECT_EQ(stack.forwarded(), before + 1);
    EXPECT_TRUE(calls.empty());
}

class DetectGamepadTest : public InputStackTest {
protected:
    DetectGamepad& detector() { return *DetectGamepad::GetInstance(); }
    void Plug(bool in) {
        engine::Input::SetJoystickNames(in ? std::vector<std::string>{"Pad"} : std::vector<std::string>{});
        Frames(62);  // the poll looks once a second of game time
    }
};

TEST_F(DetectGamepadTest, TheFirstPadFollowsTheStoredChoice) {
    struct Case {
        const char* name;
        int stored;  // -1: no choice stored
        bool enabled;
        int storedAfter;
    };
    const Case cases[] = {{"no choice: gamepad play on", -1, true, 1},
                          {"stored 1: on", 1, true, 1},
                          {"stored 0: stays off with a pad", 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        engine::Input::SetCursorHidden(false);
        if (c.stored >= 0) store.SetInt(DetectGamepad::kGamepadPreference, c.stored);
        Plug(false);
        detector().Start();  // the first frame again: choice read, poll restarted
        detector().StopAllRoutines();
        detector().isGamepadConnected = false;
        detector().Poll();
        Plug(true);
        detector().Poll();
        EXPECT_TRUE(detector().GamepadConnected());
        EXPECT_EQ(detector().GamepadEnabled(), c.enabled);
        EXPECT_EQ(detector().RespondToGamepad(), c.enabled);
        EXPECT_EQ(store.GetInt(DetectGamepad::kGamepadPreference, -1), c.storedAfter);
        EXPECT_EQ(engine::Input::cursorHidden(), c.enabled);
    }
}

TEST_F(DetectGamepadTest, ThePollFindsAPadAndItsRemovalSwitchesTheVariantsBack) {
    engine::GameObject& hint = scene().CreateObject("Hint");
    engine::GameObject& touch = scene().CreateObject("TouchHint");
    engine::GameObject& holder = scene().CreateObject("Variant");
    holder.SetActive(false);
    auto& variant = holder.AddComponent<game::ToggleControllerUI>();
    variant.ControllerShow = &hint;
    variant.NoControllerShow = &touch;
    holder.SetActive(true);  // enabled without a pad: the touch variant
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(touch.activeSelf());
    int changes = 0;
    engine::Subscription watch = DetectGamepad::OnModeChanged.Subscribe([&changes] { ++changes; });

    Plug(true);
    EXPECT_TRUE(DetectGamepad::GamepadMode());
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_FALSE(touch.activeSelf());
    Plug(false);
    EXPECT_FALSE(detector().GamepadConnected());
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_TRUE(touch.activeSelf());
    EXPECT_EQ(changes, 2);
    // Switching gamepad play off with the pad in stores 0 and keeps the touch variant.
    Plug(true);
    detector().SetGamepadStatus(false);
    EXPECT_EQ(store.GetInt(DetectGamepad::kGamepadPreference, -1), 0);
    EXPECT_FALSE(hint.activeSelf());
}

}  // namespace
