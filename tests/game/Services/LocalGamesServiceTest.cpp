#include "game/Services/LocalGamesService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/Core/Log.h"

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

}  // namespace
}  // namespace game
