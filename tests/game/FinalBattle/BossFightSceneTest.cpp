/*
 * Runs the battle scene in the test engine, presses its buttons by path and steps time on in
 * seconds, then checks which buttons can be pressed and what status the fight has reached. The
 * fixture loads the scene and keeps its controller in a pointer that both tests read. The second
 * test also writes health and status through it to start at a late point of the fight.
 */
#include "game/Scenes/BossFightScene.h"

#include <string>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIInspector.h"
#include "game/FinalBattle/BattleTimeline.h"
#include "game/FinalBattle/FinalBattleButton.h"
#include "game/FinalBattle/FinalBattleController.h"
#include "game/Localization/LocalizationController.h"
#include "game/World/WorldTestSupport.h"

namespace battletest {
namespace {

using Fight = game::FinalBattleController;
using Status = Fight::FinalBattleStatus;

// The real "bossFight" scene on a 1920 x 1080 screen, pressed as a person would.
class BossFightSceneTest : public worldtest::WorldTest {
protected:
    // The scene's builder is registered before LoadScene asks for it by name, and the controller
    // is fetched only after the load has had three frames.
    BossFightSceneTest() {
        engine::Canvas::SetScreenMetrics({{1920, 1080}, 0.0f, {}});
        game::LocalizationController::Spawn(scene()).SetCurrentLanguage(game::Languages::English);
        mEngine.scenes().Register("bossFight", game::BuildBossFightScene);
        engine::Time::SetTimeScale(1.0f);
        NewGame();
        mEngine.scenes().LoadScene("bossFight");
        Frames(3);
        fight = Fight::GetInstance();
    }
    // The screen metrics and the time scale are static and outlive the fixture; a test that stops
    // between Pause and Resume would otherwise leave time at zero for the next one.
    ~BossFightSceneTest() override {
        engine::Canvas::ClearScreenMetrics();
        engine::Time::SetTimeScale(1.0f);
    }
    // Any error counts as not pressable, so a false result does not tell why.
    bool Pressable(const std::string& path) { return engine::UIInspector::PreparePress(path).error.empty(); }

    Fight* fight = nullptr;
};

TEST_F(BossFightSceneTest, TheButtonsReachTheFightAndComeBackAfterTheExchange) {
    ASSERT_NE(fight, nullptr);
    ASSERT_EQ(Press("Battle/Block"), "");
    EXPECT_EQ(fight->currentStatus, Status::DoingTask);
    EXPECT_FALSE(Pressable("Battle/DashAttack"));
    Seconds(1.1f);
    // The exchange itself may use up the titan's health, so either ending is accepted as long as
    // it matches the health left.
    EXPECT_EQ(fight->currentStatus, fight->titanHealth > 0.0f ? Status::Idle : Status::Defeat);
    EXPECT_TRUE(Pressable("Battle/Block"));
    EXPECT_FALSE(Pressable("QuickTime"));
    EXPECT_FALSE(Pressable("Battle/Attack"));
    ASSERT_EQ(Press("Pause"), "");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Pressable("Battle/Block"));
    ASSERT_EQ(Press("Resume"), "");
    EXPECT_TRUE(Pressable("Battle/Block"));
}

// The quick-time sequence brings the button in for the window alone, and
// the finisher's brings the attack button in.
TEST_F(BossFightSceneTest, TheSequencesBringInTheQuickTimeAndAttackButtons) {
    // Sets by hand the status a button press would give, then starts the exchange directly.
    fight->dragonHealth = 0.12f;
    fight->currentStatus = Status::DoingTask;
    fight->StartRoutine(fight->waitForTask(Fight::FinalBattleActions::HighAttack, Fight::FinalBattleActions::Block));
    Seconds(2.0f);  // the laser starts to charge: the window opens
    EXPECT_FALSE(Pressable("QuickTime"));
    Seconds(0.45f);
    EXPECT_TRUE(Pressable("QuickTime"));
    EXPECT_FALSE(Pressable("Battle/HighAttack"));
    Seconds(2.6f);  // 3.05 s into the window: closed, and so is the button
    EXPECT_FALSE(Pressable("QuickTime"));
    EXPECT_EQ(fight->currentStatus, Status::Defeat);

    // The first run ended in defeat, so the scene is loaded again and the pointer fetched anew.
    mEngine.scenes().LoadScene("bossFight");
    Frames(2);
    fight = Fight::GetInstance();
    fight->dragonHealth = 0.12f;
    fight->currentStatus = Status::DoingTask;
    fight->StartRoutine(fight->waitForTask(Fight::FinalBattleActions::HighAttack, Fight::FinalBattleActions::Block));
    // Half a second into the window, which opens at about 2 s.
    Seconds(2.5f);
    ASSERT_EQ(Press("QuickTime"), "");
    Seconds(2.55f);  // the window closes 3 s after it opened
    ASSERT_EQ(fight->currentStatus, Status::ButtonMash);
    EXPECT_FALSE(Pressable("Battle/Attack"));
    Seconds(1.3f);
    ASSERT_EQ(Press("Battle/Attack"), "");
    EXPECT_FLOAT_EQ(fight->dragonFinalHealth, 0.9f);
    // One press takes the button away for a moment, so hits cannot follow back to back.
    EXPECT_FALSE(Pressable("Battle/Attack"));
    Seconds(0.55f);
    EXPECT_TRUE(Pressable("Battle/Attack"));
}

}  // namespace
}  // namespace battletest
