#include "game/UI/Village/GameUI.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Platform/AppLifecycle.h"
#include "engine/UI/UIInspector.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/UI/Village/VillageHudTestSupport.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

using hudtest::VillageHudTest;

class GameUITest : public VillageHudTest {
protected:
    std::string Scene() { return mEngine.scenes().active()->name(); }
    static bool Shown(const engine::GameObject* screen) { return screen->activeSelf(); }
};

// The pause menu stops the game clock: nothing of the village moves, the
// message line included, until Resume starts it again.
TEST_F(GameUITest, PauseStopsTheClockAndResumeStartsIt) {
    EnterVillage();
    MessagesUI::GetInstance()->ShowMessage(MessageNames::FarmBuilt);
    ASSERT_EQ(Press("Pause"), "");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(screens->pauseMenu));
    const double gameTime = engine::Time::time();
    const std::string line = MessagesUI::GetInstance()->CurrentText();
    Seconds(3.0f);
    EXPECT_EQ(engine::Time::time(), gameTime);
    EXPECT_EQ(MessagesUI::GetInstance()->CurrentText(), line);
    // The HUD under the menu takes no taps.
    EXPECT_NE(Press("Tabs/Tasks"), "");

    ASSERT_EQ(Press("Resume"), "");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown(screens->pauseMenu));
    Seconds(1.0f);
    EXPECT_GT(engine::Time::time(), gameTime + 0.9);
}

// A phone's home button mid-day: the player comes back to the pause menu
// with the clock stopped. A screen already over the HUD stays as it was.
TEST_F(GameUITest, GoingToTheBackgroundPausesTheVillage) {
    EnterVillage();
    engine::AppLifecycle::SetInBackground(true);
    engine::AppLifecycle::SetInBackground(false);
    EXPECT_TRUE(Shown(screens->pauseMenu));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    ASSERT_EQ(Press("Quit"), "");
    engine::AppLifecycle::SetInBackground(true);
    engine::AppLifecycle::SetInBackground(false);
    EXPECT_TRUE(Shown(screens->quitConfirm)) << "the quit question stays open";
}

// A dawn that cannot be written (the disk is full) tells the player on the
// message line instead of playing on as if the day were kept.
TEST_F(GameUITest, AFailedSaveIsShownOnTheMessageLine) {
    EnterVillage();
    store().RefuseSaving("the disk is full");
    SaveLoadUtility::GetInstance()->SaveCurrentSlot();
    MessagesUI* messages = MessagesUI::GetInstance();
    const bool told = messages->CurrentMessage() == MessageNames::GameNotSaved ||
                      std::find(messages->messageQueue.begin(), messages->messageQueue.end(),
                                MessageNames::GameNotSaved) != messages->messageQueue.end();
    EXPECT_TRUE(told);
}

TEST_F(GameUITest, QuitAsksFirstAndYesGoesToTheMainMenu) {
    EnterVillage();
    ASSERT_EQ(Press("Pause"), "");
    ASSERT_EQ(Press("Quit"), "");
    EXPECT_TRUE(Shown(screens->quitConfirm));
    // The question stands alone: nothing of the pause window shows round it.
    for (const engine::UIControlInfo& control : engine::UIInspector::ListControls()) {
        EXPECT_FALSE(control.visible && control.path.find("PauseMenu/") != std::string::npos) << control.path;
    }
    ASSERT_EQ(Press("QuitNo"), "");
    EXPECT_TRUE(Shown(screens->pauseMenu->Find("Window"))) << "the pause window is back";
    EXPECT_FALSE(Shown(screens->quitConfirm));
    EXPECT_TRUE(Shown(screens->pauseMenu));
    EXPECT_EQ(Scene(), "world");
    ASSERT_EQ(Press("Quit"), "");
    ASSERT_EQ(Press("QuitYes"), "");
    EXPECT_EQ(Scene(), "MainMenu");
}

// Game over hides the HUD and stops the clock. Retry goes back to the slot
// as the last dawn stored it; in hardcore there is nothing to go back to.
TEST_F(GameUITest, GameOverOffersTheLastDawnExceptInHardcore) {
    EnterVillage();
    const int woodAtDawn = Stock(Resource::Wood);
    Give(Resource::Wood, 40);
    screens->GameOver();
    EXPECT_FALSE(Shown(screens->hud));
    EXPECT_TRUE(Shown(screens->gameOver));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_EQ(Press("Retry"), "");
    EXPECT_EQ(Scene(), "world");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    screens = GameUI::GetInstance();
    EXPECT_TRUE(Shown(screens->hud));
    EXPECT_EQ(Stock(Resource::Wood), woodAtDawn);

    EnterVillage(true);
    screens->GameOver();
    EXPECT_NE(Press("Retry"), "");
    EXPECT_TRUE(Shown(screens->gameOver->Find("Window/NoReload")));
    ASSERT_EQ(Press("MainMenu"), "");
    EXPECT_EQ(Scene(), "MainMenu");
}

}  // namespace
}  // namespace game
