// The village HUD's frame follows the time of day at its plates' rims, ink
// by day and pale by night, while every text of the HUD keeps its colour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Effects/UIColorChangeBasedOnTimeOfDay.h"
#include "game/Scenes/WorldScene.h"
#include "game/World/DayNightController.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

class HudTintTest : public worldtest::WorldTest {
protected:
    HudTintTest() {
        mEngine.scenes().Register("world", BuildWorldScene);
        NewGame();
        mEngine.scenes().LoadSceneNow("world");
        Frames(3);
    }
    void RunTo(DayPhase phase) {
        DayNightController* clock = DayNightController::GetInstance();
        ASSERT_NE(clock, nullptr);
        for (int guard = 0; guard < 20000 && clock->GetCurrentDayPhase() != phase; ++guard) Frames(1);
        Frames(60);  // the half-second turn
    }
    std::vector<engine::UIImage*> Rims() {
        std::vector<engine::UIImage*> rims;
        for (UIColorChangeBasedOnTimeOfDay* tint : scene().FindObjectsOfType<UIColorChangeBasedOnTimeOfDay>(true)) {
            // A hidden plate's rim takes the hour when it shows (the message line between messages).
            if (!tint->gameObject().activeInHierarchy()) continue;
            if (auto* image = tint->gameObject().GetComponent<engine::UIImage>()) rims.push_back(image);
        }
        return rims;
    }
    // Every text of the HUD with its colour, by path.
    std::vector<std::pair<std::string, engine::Color>> Texts() {
        std::vector<std::pair<std::string, engine::Color>> texts;
        for (engine::UIText* text : scene().FindObjectsOfType<engine::UIText>(true)) {
            texts.emplace_back(text->gameObject().name(), text->color);
        }
        return texts;
    }
};

TEST_F(HudTintTest, TheRimsTurnWithTheDayAndTheTextsKeepTheirColours) {
    const std::vector<engine::UIImage*> rims = Rims();
    ASSERT_GE(rims.size(), 3u) << "the resource bar, the day line and the pause button";
    const UIColorChangeBasedOnTimeOfDay tints;
    RunTo(DayPhase::Day);
    const auto byDay = Texts();
    for (const engine::UIImage* rim : rims) {
        EXPECT_NEAR(rim->color.r, tints.dark.r, 0.01f) << rim->gameObject().parent()->name();
    }
    RunTo(DayPhase::Dusk);
    for (const engine::UIImage* rim : rims) {
        EXPECT_NEAR(rim->color.r, tints.light.r, 0.01f) << rim->gameObject().parent()->name();
    }
    const auto byNight = Texts();
    ASSERT_EQ(byDay.size(), byNight.size());
    for (std::size_t i = 0; i < byDay.size(); ++i) {
        EXPECT_EQ(byDay[i].second.r, byNight[i].second.r) << byDay[i].first;
        EXPECT_EQ(byDay[i].second.g, byNight[i].second.g) << byDay[i].first;
        EXPECT_EQ(byDay[i].second.b, byNight[i].second.b) << byDay[i].first;
    }
}

}  // namespace
}  // namespace game
