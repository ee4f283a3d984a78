// The opening story: its captions tell the eight parts of the cutscene table
// in order, two to a panel, and it goes on to the village by itself; taps
// during the first moments never bring up the skip control, a later tap
// does, and pressing it goes to the village at once.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Localization/CutsceneTextLocalization.h"
#include "game/Localization/CutsceneTextParts.h"
#include "game/Scenes/CutsceneScene.h"
#include "MenuTestScene.h"

namespace {

using menutest::MenuTest;

class StartCutsceneTest : public MenuTest {
protected:
    StartCutsceneTest() {
        mEngine.scenes().Register("startCutscene", game::BuildStartCutsceneScene);
        mEngine.scenes().LoadSceneNow("startCutscene");
    }
    void TapScreen() {
        engine::Input::PointerDown({960.0f, 400.0f});
        Frames(1);
        engine::Input::PointerUp({960.0f, 400.0f});
        Frames(1);
    }
    bool SkipShown() { return Shown("CutsceneCanvas/Skip").has_value(); }
};

TEST_F(StartCutsceneTest, TheCaptionsTellTheEightPartsInOrderAndTheStoryGoesOnToTheVillage) {
    const game::LocalizationController& texts = *game::LocalizationController::GetInstance();
    std::vector<std::string> told;
    const engine::GameObject* last = nullptr;
    for (int frame = 0; frame < 60 * 60 && ActiveScene() == "startCutscene"; ++frame) {
        Frames(1);
        for (auto* caption : mEngine.scenes().active()->FindObjectsOfType<game::CutsceneTextLocalization>()) {
            if (&caption->gameObject() == last) continue;
            last = &caption->gameObject();
            told.push_back(caption->myText->text());
        }
    }
    EXPECT_EQ(ActiveScene(), "world");
    std::vector<std::string> expected;
    // The opening story's parts come first in the table, up to GainStrengthOfTitan.
    const auto opening = static_cast<std::size_t>(game::CutsceneTextParts::GainStrengthOfTitan) + 1;
    for (std::size_t i = 0; i < opening; i += 2) {
        expected.push_back(texts.GetLocalizedCutscene(game::MemberAt<game::CutsceneTextParts>(i)) + "\n\n" +
                           texts.GetLocalizedCutscene(game::MemberAt<game::CutsceneTextParts>(i + 1)));
    }
    EXPECT_EQ(told, expected);
}

TEST_F(StartCutsceneTest, TheSkipControlIgnoresTapsDuringTheInitialDelay) {
    // The scene's initial delay is 1.5 s: taps within it never show the control.
    for (int tap = 0; tap < 6; ++tap) {
        Frames(10);
        TapScreen();
        ASSERT_FALSE(SkipShown()) << "shown by tap " << tap;
    }
    Frames(30);
    EXPECT_FALSE(SkipShown()) << "nothing shows it without a tap";
    TapScreen();
    ASSERT_TRUE(SkipShown());
    Press("Skip");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "world");
}

TEST_F(StartCutsceneTest, TheSkipControlHidesAgainAfterAWhile) {
    Frames(100);
    TapScreen();
    EXPECT_TRUE(SkipShown());
    Frames(60 * 3 + 5);  // the scene's skipVanishTime is 3 s
    EXPECT_FALSE(SkipShown());
    EXPECT_EQ(ActiveScene(), "startCutscene");
}

}  // namespace
