// The freeze key only ever undoes its own freeze: it never resumes a game
// that a screen paused (before the freeze or during it), and a screen that
// resumed the game ends it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/ScreenCapture.h"
#include "engine/UI/UIText.h"
#include "game/Effects/ScreenshotUtility.h"

namespace game {
namespace {

class ScreenshotUtilityTest : public enginetest::EngineTest {
protected:
    ScreenshotUtilityTest() : keys(scene().CreateObject("Keys").AddComponent<ScreenshotUtility>()) {}
    ~ScreenshotUtilityTest() override {
        engine::Time::SetTimeScale(1.0f);
        engine::ScreenCapture::Reset();
        engine::Input::Reset();
    }
    void Press(const char* button) {
        engine::Input::ButtonDown(button);
        Frames(1);
        engine::Input::ButtonUp(button);
        Frames(1);
    }
    ScreenshotUtility& keys;
};

TEST_F(ScreenshotUtilityTest, TheFreezeUndoesOnlyItself) {
    // Steps: 'F' the freeze key, 'P' a screen pausing (scale 0), 'R' a screen
    // resuming (scale 1); then the scale expected after each step.
    struct Case {
        const char* what;
        std::string steps;
        std::vector<float> scales;
    };
    const Case cases[] = {
        {"freeze and thaw", "FF", {0.0f, 1.0f}},
        {"a paused game stays paused", "PFF", {0.0f, 0.0f, 0.0f}},
        {"frozen, paused and resumed: the next press freezes again", "FPRF", {0.0f, 0.0f, 1.0f, 0.0f}},
        {"frozen, then a screen pauses: thawing leaves the screen's pause", "FPF", {0.0f, 0.0f, 0.0f}},
        {"frozen, paused, thawed, resumed: the clock runs", "FPFR", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Time::SetTimeScale(1.0f);
        keys.isPaused = false;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            switch (c.steps[i]) {
                case 'F': Press(ScreenshotUtility::kFreezeButton); break;
                case 'P': engine::Time::SetTimeScale(0.0f); break;
                case 'R': engine::Time::SetTimeScale(1.0f); break;
            }
            EXPECT_EQ(engine::Time::timeScale(), c.scales[i]) << "after step " << i;
        }
    }
}

TEST_F(ScreenshotUtilityTest, TheFreezeKeepsAGameClockThatRanSlower) {
    engine::Time::SetTimeScale(0.5f);
    Press(ScreenshotUtility::kFreezeButton);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(keys.isPaused);
    Press(ScreenshotUtility::kFreezeButton);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(keys.isPaused);
}

// The key asks for a picture after the frame and takes the last picture's
// note off first, so that no picture shows it; a saved picture is noted on
// screen by its name for two and a half seconds of real time, frozen or not.
TEST_F(ScreenshotUtilityTest, TheScreenshotKeyAsksForAPictureAndItsNoteComesAndGoes) {
    EXPECT_FALSE(engine::ScreenCapture::pending());
    engine::ScreenCapture::OnSaved.Raise(std::filesystem::path("/data/screenshot-0007.png"));
    ASSERT_NE(keys.notice(), nullptr);
    EXPECT_NE(keys.notice()->text().find("screenshot-0007.png"), std::string::npos) << keys.notice()->text();
    engine::Input::ButtonDown(ScreenshotUtility::kScreenshotButton);
    Frames(1);
    EXPECT_TRUE(engine::ScreenCapture::pending());
    EXPECT_EQ(keys.notice(), nullptr) << "off before the picture is drawn";
    engine::ScreenCapture::Reset();

    engine::Time::SetTimeScale(0.0f);
    engine::ScreenCapture::OnSaved.Raise(std::filesystem::path("/data/screenshot-0008.png"));
    Frames(static_cast<int>(2.0f / enginetest::kFrame));
    EXPECT_NE(keys.notice(), nullptr);
    Frames(static_cast<int>(0.6f / enginetest::kFrame));
    EXPECT_EQ(keys.notice(), nullptr);
}

}  // namespace
}  // namespace game
