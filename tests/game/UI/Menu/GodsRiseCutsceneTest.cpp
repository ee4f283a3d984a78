// The titan's rising: its captions tell the five parts that follow the
// opening story's, in three panels; it shows the titan armed as the slot
// says and goes on to the final battle by itself, or at once when skipped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Localization/CutsceneTextLocalization.h"
#include "game/Localization/CutsceneTextParts.h"
#include "game/Scenes/CutsceneScene.h"
#include "MenuTestScene.h"

namespace {

using game::CutsceneTextParts;

// Loads the rising cutscene over a fresh save and follows it to the battle by both ways out. The
// constructor fills the current slot, registers the scenes and loads the cutscene, so a test
// begins with no frame run yet. One test lets it play and collects the captions; the other taps,
// presses the skip control and checks where that leads.
class GodsRiseCutsceneTest : public menutest::MenuTest {
protected:
    GodsRiseCutsceneTest() {
        game::SaveLoadUtility::GetInstance()->CreateNewSave(false, game::SaveSlots::SaveSlot1);
        // A reference to the current slot, so the levels are set in place. They must be set before
        // the load, because the first test looks at the pictures without running a frame.
        game::SaveData& slot = *game::SaveLoadUtility::GetInstance()->GetCurrentSaveSlot();
        slot.titanSwordUpgradeLevel = 1;
        slot.titanArmorUpgradeLevel = 6;  // beyond the last look
        mEngine.scenes().Register("bossFight", [](engine::Scene&) {});
        mEngine.scenes().Register("GodsRiseCutscene", game::BuildGodsRiseCutsceneScene);
        mEngine.scenes().LoadSceneNow("GodsRiseCutscene");
    }
    bool Shows(const std::string& art) {
        for (auto* sprite : mEngine.scenes().active()->FindObjectsOfType<engine::SpriteRenderer>(true)) {
            if (sprite->sprite == art) return true;
        }
        return false;
    }
};

TEST_F(GodsRiseCutsceneTest, TheCaptionsTellTheRisingInOrderAndTheStoryGoesOnToTheBattle) {
    EXPECT_TRUE(Shows("world/Titan_dormant_sword_1.svg"));
    EXPECT_TRUE(Shows("world/Titan_dormant_3.svg"));
    const game::LocalizationController& texts = *game::LocalizationController::GetInstance();
    std::vector<std::string> told;
    const engine::GameObject* last = nullptr;
    // The limit of 3600 frames ends the loop if the cutscene never leaves; the scene check after
    // it then fails.
    for (int frame = 0; frame < 60 * 60 && ActiveScene() == "GodsRiseCutscene"; ++frame) {
        Frames(1);
        for (auto* caption : mEngine.scenes().active()->FindObjectsOfType<game::CutsceneTextLocalization>()) {
            // A caption stays up over many frames, so its text is taken only when its object
            // differs from the last one seen.
            if (&caption->gameObject() == last) continue;
            last = &caption->gameObject();
            told.push_back(caption->myText->text());
        }
    }
    EXPECT_EQ(ActiveScene(), "bossFight");
    const auto text = [&](CutsceneTextParts part) { return texts.GetLocalizedCutscene(part); };
    EXPECT_EQ(told, (std::vector<std::string>{
                        text(CutsceneTextParts::SunStonesBlaze) + "\n\n" + text(CutsceneTextParts::SomethingStirs),
                        text(CutsceneTextParts::TitanRises),
                        text(CutsceneTextParts::StridesToAwakened) + "\n\n" + text(CutsceneTextParts::VillageKeepsFire)}));
}

TEST_F(GodsRiseCutsceneTest, ATapAfterTheFirstMomentsShowsTheSkipControlWhichGoesToTheBattle) {
    Frames(100);
    // Down and up each get a frame of their own, as a real tap would.
    engine::Input::PointerDown({960.0f, 400.0f});
    Frames(1);
    engine::Input::PointerUp({960.0f, 400.0f});
    Frames(1);
    ASSERT_TRUE(Shown("CutsceneCanvas/Skip").has_value());
    Press("Skip");
    Frames(1);
    EXPECT_EQ(ActiveScene(), "bossFight");
}

}  // namespace
