// The village's screens by keyboard and gamepad: each named button reaches
// its screen's operation, the focus starts on a sensible control of the
// screen that opens, and the arrows move the focus without moving the camera.

#include <functional>
#include <string>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Selectable.h"
#include "game/Input/InputStack.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/HudUI.h"
#include "game/Characters/WorkerManager.h"
#include "game/UI/Village/VillageHudTestSupport.h"
#include "game/UI/Village/WorkerUI.h"

namespace game {
namespace {

using hudtest::VillageHudTest;

// Drives the village with named buttons and keys, and reads back what the tests compare: the
// focused control, the pause state and the screen that the input stack serves. Release and Key
// step the frames themselves, so a test may check the result as soon as they return.
class VillageButtonsTest : public VillageHudTest {
protected:
    // Down, a frame, up, then past the half-second block of any screen it opened.
    void Release(const std::string& button) {
        // Press and release get a frame each because a screen may act on either edge.
        engine::Input::ButtonDown(button);
        Frames(1);
        engine::Input::ButtonUp(button);
        Frames(1);
        // The block runs on real time, so it ends in a paused game as well. Without this wait a
        // second Release straight after a screen change would be ignored.
        Frames(32);
    }
    // Unlike Release this does not wait out a block: the keys sent here only move the focus and
    // open no screen.
    void Key(const std::string& key) {
        engine::Input::KeyDown(key);
        Frames(1);
        engine::Input::KeyUp(key);
        Frames(1);
    }
    // Gives an empty name when there is no event system or nothing is selected, so a lost focus
    // fails the comparison instead of following a null pointer.
    std::string Focused() const {
        const engine::EventSystem* events = engine::EventSystem::current();
        const engine::Selectable* focused = events ? events->selected() : nullptr;
        return focused ? focused->gameObject().name() : "";
    }
    // Both halves must hold: the menu is up and the clock stands still. Its negation is already
    // true when just one of them ends, which is why the first resume row also checks that the time
    // scale is 1.
    bool Paused() const { return screens->pauseMenu->activeSelf() && engine::Time::timeScale() == 0.0f; }
    std::string Current() const { return InputStack::GetInstance()->CurrentName(); }
};

TEST_F(VillageButtonsTest, EachScreenAnswersItsButtonsAndStartsItsFocusOnASensibleControl) {
    EnterVillage();
    Frames(32);
    EXPECT_EQ(Current(), "Hud");
    EXPECT_EQ(Focused(), "GatherWood") << "the open panel's first task";
    // Each row starts from the running village: open brings up the screen, the focus is compared,
    // the button is released, and happened tells whether the operation took place.
    struct Case {
        const char* name;
        std::function<void()> open;  // brings the screen up (and waits out its block)
        const char* button;
        std::function<bool()> happened;
        const char* focus;  // where the focus stood when the screen opened
    };
    // Going through Release means the block is already over when the pause menu gets its own
    // button.
    auto toPause = [this] { Release("Options"); };
    const Case cases[] = {
        {"HUD: Y pauses", [] {}, "Options", [this] { return Paused(); }, "GatherWood"},
        {"pause: B resumes", toPause, "Cancel", [this] { return !Paused() && engine::Time::timeScale() == 1.0f; }, "Resume"},
        {"pause: Y resumes", toPause, "Options", [this] { return !Paused(); }, "Resume"},
        {"HUD: B outside the worker screens pauses", [] {}, "Cancel", [this] { return Paused(); }, "GatherWood"},
        {"quit: B answers no",
         [this, toPause] {
             toPause();
             screens->OnQuit();
             // OnQuit is called directly, so the wait that Release would have made has to be made
             // here.
             Frames(32);
         },
         "Cancel", [this] { return !screens->quitConfirm->activeSelf() && Paused() && Current() == "PauseMenu"; }, "QuitNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows such as the first end paused. Left so, the Options release in toPause would close
        // the menu for the next row instead of opening it.
        if (Paused()) screens->Resume();
        Frames(32);
        c.open();
        // Read before the button is released, since the button may change the screen and move the
        // focus with it.
        EXPECT_EQ(Focused(), c.focus);
        Release(c.button);
        EXPECT_TRUE(c.happened());
    }
}

TEST_F(VillageButtonsTest, ShoulderButtonsWalkTheShownTabsAndTheFocusFollows) {
    EnterVillage();
    Frames(32);
    Release("RightTab");
    EXPECT_EQ(hud->GetCurrentState(), BottomUIState::Tasks) << "the build tab is still locked";
    Give(Resource::Wood, 200);  // enough for the Hearthglow: the build tab appears
    Frames(2);
    // The walk below means nothing while the tab is hidden, so the test stops here if it did not
    // appear.
    ASSERT_TRUE(TabShown(BottomUIState::Build));
    Release("RightTab");
    EXPECT_EQ(hud->GetCurrentState(), BottomUIState::Build);
    EXPECT_EQ(Focused(), "Hearthglow") << "the focus goes into the new panel";
    Release("LeftTab");
    EXPECT_EQ(hud->GetCurrentState(), BottomUIState::Tasks);
    EXPECT_EQ(Focused(), "GatherWood");
}

TEST_F(VillageButtonsTest, ArrowsMoveTheFocusButNeverTheCamera) {
    EnterVillage();
    Frames(32);
    const float x = engine::Camera::main()->transform().position().x;
    Key("Down");
    EXPECT_EQ(Focused(), "Tasks") << "from the first task down to its tab";
    Key("Right");
    Key("Left");
    // Half a second of frames, so that a camera set gliding by one of the arrows would have left
    // its place before the comparison.
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().x, x);
    // Where Right and Left ended is not checked. The name is only kept to show that the camera
    // axis leaves the focus alone.
    const std::string focused = Focused();
    // The camera keys move it, and the focus stays.
    engine::Input::SetAxis("MoveCamera", 1.0f);
    // The axis is held for thirty frames, like a key kept down, and then set back to zero.
    Frames(30);
    engine::Input::SetAxis("MoveCamera", 0.0f);
    Frames(2);
    EXPECT_GT(engine::Camera::main()->transform().position().x, x);
    EXPECT_EQ(Focused(), focused);
}

TEST_F(VillageButtonsTest, InTheWorkerScreensBGoesBackInsteadOfPausing) {
    EnterVillage();
    WorkerData data;
    data.mName = "Ada";
    data.mJob = Job::WoodGatherer;
    WorkerManager::GetInstance()->SpawnLoadedWorker(data);
    hud->UnlockBottomMenu(BottomUIState::Workers, true);
    hud->ChangeBottomUIState(BottomUIState::Workers);
    WorkerUI& workers = *WorkerUI::GetInstance();
    // Opens the list of a single job, one level below the job overview, so that the first B has
    // somewhere to go back to.
    workers.ShowWorkersList(Job::WoodGatherer);
    Frames(32);
    Release("Cancel");
    EXPECT_EQ(workers.currentState, WorkerUI::workerUIStates::WorkerTypes);
    EXPECT_FALSE(Paused());
    Release("Cancel");
    EXPECT_TRUE(Paused()) << "at the job overview there is nothing to go back to";
}

TEST_F(VillageButtonsTest, PauseOpensTheSettingsAndBGoesBackStepByStep) {
    EnterVillage();
    Frames(32);
    Release("Options");
    ASSERT_TRUE(Paused());
    ASSERT_EQ(Press("PauseMenu/Window/Options"), "");
    // The menu entry was pressed through the interface, without the wait in Release, so the block
    // of the settings screen is waited out here.
    Frames(32);
    EXPECT_EQ(Current(), "Options");
    EXPECT_EQ(Focused(), "Video");
    // Submit acts on the focused control, which is Video, and so opens that page. The three
    // Cancels below then undo one level each: Video, Options, PauseMenu.
    Release("Submit");
    EXPECT_EQ(Current(), "Video");
    Release("Cancel");
    EXPECT_EQ(Current(), "Options");
    Release("Cancel");
    EXPECT_EQ(Current(), "PauseMenu");
    EXPECT_TRUE(Paused()) << "the game stays paused behind the settings";
    Release("Cancel");
    EXPECT_FALSE(Paused());
}

TEST_F(VillageButtonsTest, GameOverFocusesRetryOrInHardcoreTheMainMenu) {
    EnterVillage();
    screens->GameOver();
    EXPECT_EQ(Current(), "GameOver");
    EXPECT_EQ(Focused(), "Retry");
    // The argument makes this second village a hardcore one, where the focus starts on MainMenu
    // instead of Retry.
    EnterVillage(true);
    screens->GameOver();
    EXPECT_EQ(Focused(), "MainMenu");
}

}  // namespace
}  // namespace game
