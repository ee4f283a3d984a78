// The victory screen: its first page earns the battle's achievement; the
// score sheet lists the slot's twelve counts with their factors beside their
// labels, adds the hardcore bonus, earns the no-hut and hardcore
// achievements only when they are due, posts the score, and in Persian the
// columns and the score pair change sides; the main menu restarts the clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIText.h"
#include "game/FinalBattle/VictoryUI.h"
#include "game/Localization/LocalizationController.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

// Fixes one slot's counts, so that the expected sheet and score can be worked out by hand. The
// screen is built once and shown again for each case, which is why the loops below hide it after
// each pass.
class VictoryUITest : public worldtest::WorldTest {
protected:
    VictoryUITest() {
        texts = &LocalizationController::Spawn(scene());
        texts->SetCurrentLanguage(Languages::English);
        AddReceivers();
        slot = &NewGame();
        slot->gameDays = 30;
        slot->wolvesKilled = 4;
        slot->chupacabraKilled = 2;
        slot->tribalsKilled = 1;
        slot->spidersKilled = 3;
        slot->dungonesCleared = 1;
        slot->strangersHelped = 2;
        slot->discoveredCities = {CityData{.cityName = "Oakvale"}};
        slot->numberOfTheives = 5;
        slot->numberOfInsaneWorkers = 1;
        slot->workersDied = 2;
        engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(scene(), "Canvas");
        victory = &VictoryUI::Build(canvas.gameObject());
        // An empty scene is enough, since the test only asks which scene is active.
        mEngine.scenes().Register("MainMenu", [](engine::Scene&) {});
        Frames(1);
    }
    // A count rather than a yes or no, so that an achievement earned twice is noticed.
    int Posted(const std::string& id) const {
        return static_cast<int>(std::count_if(games->achievements.begin(), games->achievements.end(),
                                              [&](const GameCenter::Achievement& a) { return a.id == id; }));
    }
    // Gives the labels in the order of the sheet's lines and in the current language. They are
    // joined with nothing between them, so any line breaks must come with the localized texts.
    std::string Labels() const {
        std::string joined;
        for (InterfaceElements key : {InterfaceElements::days, InterfaceElements::WolvesKilled,
                                      InterfaceElements::ChupacabraKilled, InterfaceElements::TribesmenKilled,
                                      InterfaceElements::SpidersKilled, InterfaceElements::DungeonsCleared,
                                      InterfaceElements::StrangersHelped, InterfaceElements::CitiesDiscovered,
                                      InterfaceElements::Thieves, InterfaceElements::InsaneWorkers,
                                      InterfaceElements::WorkersDied, InterfaceElements::HardcoreMode}) {
            joined += texts->GetLocalizedInterface(key);
        }
        return joined;
    }

    LocalizationController* texts = nullptr;
    SaveData* slot = nullptr;
    VictoryUI* victory = nullptr;
};

// Eleven lines of count and factor for the slot above, in the same order as Labels: four wolves at
// +1, for instance, or one city at +50. The twelfth line, for hardcore, is left out because it
// changes with the case; each test adds it at the end.
constexpr const char* kCounts = "30X(-1)\n4X(+1)\n2X(+5)\n1X(+5)\n3X(+10)\n1X(+50)\n2X(+10)\n1X(+50)\n5X(-1)\n1X(-10)\n2X(-20)\n";

TEST_F(VictoryUITest, TheSheetCountsTheSlotAddsTheHardcoreBonusAndEarnsWhatIsDue) {
    const Building hut = Building::HutByTheTemple;
    // Hardcore adds 1000 to the 84 and gives 1084. In the last case only the days change the sum:
    // -900 in place of -30 turns 84 into -786.
    struct Case {
        bool hardcore;
        bool hutBuilt;
        int days;
        long score;
    };
    // 84 = -30 + 4 + 10 + 5 + 30 + 50 + 20 + 50 - 5 - 10 - 40; a long game of few deeds scores below 0.
    for (const Case& c : {Case{false, false, 30, 84}, Case{true, true, 30, 1084}, Case{true, false, 30, 1084},
                          Case{false, true, 900, -786}}) {
        SCOPED_TRACE(std::string(c.hardcore ? "hardcore" : "normal") + (c.hutBuilt ? ", a hut" : ", no hut") + ", day " +
                     std::to_string(c.days));
        // The four cases share these lists; without the clearing, results of an earlier case would
        // be counted again.
        games->achievements.clear();
        games->scores.clear();
        slot->isHardCore = c.hardcore;
        slot->gameDays = c.days;
        At(slot->isBuilt, hut) = c.hutBuilt;
        engine::Time::SetTimeScale(0.0f);  // as the battle leaves it
        victory->Show();
        Frames(1);
        EXPECT_TRUE(victory->victoryMessage->activeInHierarchy());
        EXPECT_FALSE(victory->scoresUI->activeInHierarchy());
        EXPECT_EQ(Posted("winFinalBattle"), 1);
        victory->ShowScores();
        EXPECT_TRUE(victory->scoresUI->activeInHierarchy());
        EXPECT_FALSE(victory->victoryMessage->activeInHierarchy());
        std::string counts = kCounts;
        // Replaces the two characters of the leading 30 with this case's days, so 900 makes the
        // text one character longer.
        counts.replace(0, 2, std::to_string(c.days));
        EXPECT_EQ(victory->points->text(), counts + (c.hardcore ? "1000(+1000)" : "0(+1000)"));
        EXPECT_EQ(victory->scoreT->text(), std::to_string(c.score));
        EXPECT_EQ(victory->shownScore(), c.score);
        // Compared as a whole list, so a score posted twice fails as well as a wrong one.
        EXPECT_EQ(games->scores, std::vector<long>{c.score});
        EXPECT_EQ(Posted("winWithoutHuts"), c.hutBuilt ? 0 : 1);
        EXPECT_EQ(Posted("winHardcore"), c.hardcore ? 1 : 0);
        // Asked for again while shown, the pages earn and post nothing more.
        victory->Show();
        victory->ShowScores();
        EXPECT_EQ(Posted("winFinalBattle"), 1);
        EXPECT_EQ(Posted("winWithoutHuts") + Posted("winHardcore"), (c.hutBuilt ? 0 : 1) + (c.hardcore ? 1 : 0));
        EXPECT_EQ(games->scores, std::vector<long>{c.score});
        // Closes the screen so that the next Show counts as a new showing. Left open, it would
        // earn nothing, and the next case would find no winFinalBattle after the clearing above.
        victory->gameObject().SetActive(false);
    }
}

TEST_F(VictoryUITest, InPersianTheLabelsAndTheWordScoreStandOnTheRight) {
    for (const Languages language : {Languages::English, Languages::Persian}) {
        SCOPED_TRACE(EnumName(language));
        texts->SetCurrentLanguage(language);
        victory->Show();
        victory->ShowScores();
        // The slot is not hardcore here, so the last line starts with 0 and the score stays 84.
        const std::string numbers = std::string(kCounts) + "0(+1000)";
        const std::string word = texts->GetLocalizedInterface(InterfaceElements::SCORE);
        const bool persian = language == Languages::Persian;
        // The texts trade fields: points holds the numbers in English and the labels in Persian,
        // and the score and its word change over in the same way.
        EXPECT_EQ(victory->points->text(), persian ? Labels() : numbers);
        EXPECT_EQ(victory->pointDescription->text(), persian ? numbers : Labels());
        EXPECT_EQ(victory->scoreT->text(), persian ? word : "84");
        EXPECT_EQ(victory->scoreDescription->text(), persian ? "84" : word);
        victory->gameObject().SetActive(false);
    }
}

TEST_F(VictoryUITest, TheMainMenuRestartsTheClockAndTheMenuMusic) {
    engine::Time::SetTimeScale(0.0f);
    victory->Show();
    victory->ShowScores();
    victory->MainMenu();
    // The clock and the music value must be set by the call itself, before another frame runs; the
    // new scene is looked for one frame later.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, VictoryUI::kMenuMusicValue);
    Frames(1);
    EXPECT_EQ(mEngine.scenes().active()->name(), "MainMenu");
}

}  // namespace
}  // namespace game
