#include "game/Services/LocalGamesService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/Core/Log.h"
#include "game/Core/EnumNames.h"
#include "game/Localization/Languages.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class LocalGamesServiceTest : public ::testing::Test {
protected:
    LocalGamesServiceTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        mDirectory = fs::temp_directory_path() / ("hearthglow-service-" + std::to_string(::getpid()));
        fs::remove_all(mDirectory);
        fs::create_directories(mDirectory);
        mPath = mDirectory / "games-service.json";
    }
    ~LocalGamesServiceTest() override {
        fs::remove_all(mDirectory);
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }
    int StepsOf(const LocalGamesService& service, const std::string& id) {
        for (const LocalGamesService::Achievement& achievement : service.LoadAchievements()) {
            if (achievement.id == id) return achievement.steps;
        }
        return -1;
    }
    fs::path mDirectory;
    fs::path mPath;
};

// A file with a count at the top of int's range must not overflow at the
// next increment (once: undefined behaviour at every second day's report).
TEST_F(LocalGamesServiceTest, StoredCountsAreKeptWithinReach) {
    std::ofstream(mPath) << R"({"achievements":{"reachSecondDay":{"steps":2147483647,"percent":1e300},)"
                            R"("loseWorker":{"steps":-5}}})";
    LocalGamesService service(mPath);
    const int before = StepsOf(service, "reachSecondDay");
    EXPECT_GT(before, 0);
    EXPECT_LT(before, INT_MAX);
    service.IncrementAchievement("reachSecondDay", INT_MAX, {});
    EXPECT_GE(StepsOf(service, "reachSecondDay"), before);
    EXPECT_EQ(StepsOf(service, "loseWorker"), 0);
}

// A pipe planted under the file's name is set aside at once, not waited on.
TEST_F(LocalGamesServiceTest, APipeUnderItsNameDoesNotStallTheStart) {
    ASSERT_EQ(::mkfifo(mPath.c_str(), 0600), 0);
    LocalGamesService service(mPath);
    EXPECT_FALSE(service.IsAuthenticated());
    EXPECT_FALSE(fs::is_fifo(fs::symlink_status(mPath)));
}

// The list comes in the language asked for; a language the catalogue has no
// row for shows the English, and the player's progress is the same in all.
TEST_F(LocalGamesServiceTest, TheListIsInTheLanguageAskedFor) {
    LocalGamesService service(mPath);
    service.IncrementAchievement("loseWorker", 1, {});
    struct Case {
        const char* language;
        const char* firstTitle;
        const char* firstDescription;
    };
    const Case cases[] = {
        {"English", "Second Dawn", "Keep the fire burning until the second day."},
        {"Japanese", "二度目の夜明け", "二日目まで火を絶やさずにいよう。"},
        {"Persian", "سپیده‌دم دوم", "آتش را تا روز دوم روشن نگه دار."},
        {"Klingon", "Second Dawn", "Keep the fire burning until the second day."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::vector<LocalGamesService::Achievement> list = service.LoadAchievements(c.language);
        ASSERT_EQ(list.size(), 12u);
        EXPECT_EQ(list[0].title, c.firstTitle);
        EXPECT_EQ(list[0].description, c.firstDescription);
        EXPECT_EQ(list[2].id, "loseWorker");
        EXPECT_TRUE(list[2].unlocked());
    }
}

// Every achievement has its own title and description in every language of
// the game: none is left empty or falls back to the English.
TEST_F(LocalGamesServiceTest, EveryAchievementIsTranslatedIntoEveryLanguage) {
    const LocalGamesService service(mPath);
    const std::vector<LocalGamesService::Achievement> english = service.LoadAchievements("English");
    for (std::string_view language : EnumNames<Languages>()) {
        if (language == "English") continue;
        const std::vector<LocalGamesService::Achievement> list = service.LoadAchievements(language);
        ASSERT_EQ(list.size(), english.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(std::string(language) + " " + list[i].id);
            EXPECT_FALSE(list[i].description.empty());
            EXPECT_NE(list[i].title, english[i].title);
            EXPECT_NE(list[i].description, english[i].description);
        }
    }
}

// Scores keep the slot, the day and the date they were made on across runs;
// an older file's bare numbers are still read, without any, and ranked with them.
TEST_F(LocalGamesServiceTest, ScoresKeepTheirDayAndDateAndOlderFilesStillRead) {
    std::ofstream(mPath) << R"({"session": true, "leaderboards": {"scoreLeaderboard": [7, -2,
        {"score": 3, "day": 4, "date": "2026-11-02", "slot": 1}, {"score": "x"},
        {"score": 1, "day": 2, "date": "not a date at all", "slot": 7}]}})";
    {
        LocalGamesService service(mPath);
        service.ReportScore(5, "scoreLeaderboard", {}, 6, 2);
        service.ReportScore(3, "scoreLeaderboard", {}, 8);
    }
    const std::string today = LocalGamesService::Today();
    ASSERT_EQ(today.size(), 10u);
    using Score = LocalGamesService::Score;
    const std::vector<Score> expected = {
        {7, -1, "", 0}, {5, 6, today, 2}, {3, 4, "2026-11-02", 1}, {3, 8, today, 0}, {1, 2, "", 0}, {-2, -1, "", 0}};
    EXPECT_EQ(LocalGamesService(mPath).ScoreEntries("scoreLeaderboard"), expected);
    EXPECT_EQ(LocalGamesService(mPath).Scores("scoreLeaderboard"), (std::vector<long>{7, 5, 3, 3, 1, -2}));
}

}  // namespace
}  // namespace game
