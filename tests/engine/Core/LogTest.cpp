/*
 * Exercises the process-wide Log from three sides: the level that decides whether a line is made
 * at all, the bounded buffer that Drain and DrainHeld empty, and the size-limited file with its
 * one set-aside predecessor. Because that state outlives a test, the fixture sets the levels and
 * drains the buffer both before and after, and gives each test a folder of its own.
 */
#include "engine/Core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace engine {
namespace {

// Counts how often it is formatted: a line that is not made never streams it.
struct Formatted {
    // The log takes the part by const reference, so the count is kept through a pointer to the
    // test's own variable.
    int* count;
    friend std::ostream& operator<<(std::ostream& out, const Formatted& part) {
        ++*part.count;
        return out << "part";
    }
};

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrLevel(LogLevel::Silent);
        Log::SetLevel(LogLevel::Info);
        Log::Drain();
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        mFolder = std::filesystem::temp_directory_path() /
                  ("hearthglow-log-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override {
        // The file is let go before its folder is removed.
        Log::SetFile({});
        Log::SetLevel(LogLevel::Info);
        Log::SetStderrLevel(LogLevel::Info);
        Log::Drain();
        std::filesystem::remove_all(mFolder);
    }
    std::filesystem::path mFolder;
};

TEST_F(LogTest, LinesBelowTheLevelAreNeitherFormattedNorKept) {
    struct Case {
        LogLevel level;
        std::vector<std::string> kept;
        int formatted;
    };
    const Case cases[] = {
        {LogLevel::Debug, {"[debug] part", "[info] part", "[warning] part", "[error] part"}, 4},
        {LogLevel::Info, {"[info] part", "[warning] part", "[error] part"}, 3},
        {LogLevel::Error, {"[error] part"}, 1},
        {LogLevel::Silent, {}, 0},
    };
    // Draining at the end of each round leaves the next level an empty buffer. Standard error
    // stays silent throughout, which shows that its level does not decide what is kept.
    for (const Case& test : cases) {
        Log::SetLevel(test.level);
        int count = 0;
        Log::Debug(Formatted{&count});
        Log::Info(Formatted{&count});
        Log::Warning(Formatted{&count});
        Log::Error(Formatted{&count});
        EXPECT_EQ(count, test.formatted) << Log::LevelName(test.level);
        EXPECT_EQ(Log::Drain(), test.kept) << Log::LevelName(test.level);
    }
}

TEST_F(LogTest, TheBufferCountsTheLinesItHadToDrop) {
    for (std::size_t i = 0; i < Log::kHeldLimit + 25; ++i) Log::Info("line ", i);
    const Log::Held held = Log::DrainHeld();
    ASSERT_EQ(held.lines.size(), Log::kHeldLimit);
    EXPECT_EQ(held.dropped, 25u);
    EXPECT_EQ(held.lines.front().second, "[info] line 25") << "the oldest lines go first";
    EXPECT_EQ(held.lines.front().first, LogLevel::Info);
    EXPECT_EQ(Log::DrainHeld().dropped, 0u) << "a drain starts the count afresh";
}

TEST_F(LogTest, TheFileIsRotatedOnceAtItsLimitSoAtMostTwoFilesRemain) {
    const std::filesystem::path file = mFolder / "game.log";
    const std::filesystem::path older = mFolder / "game.log.1";
    constexpr std::uintmax_t kLimit = 1000;
    Log::SetFile(file, kLimit);
    const std::string filler(40, 'x');  // "[info] " + 40 + ... + "\n": about 50 bytes a line
    // A line takes 50 or 51 bytes, so 19 fit under the limit and the hundred lines, 5090 bytes,
    // rotate the file several times. Each rotation replaces the older file.
    for (int i = 0; i < 100; ++i) Log::Info(filler, " ", i);
    ASSERT_TRUE(std::filesystem::exists(older));
    // The sizes are read while the log still has the file set, so lines must reach it as they are
    // written and not wait for a close.
    EXPECT_LE(std::filesystem::file_size(file), kLimit);
    EXPECT_LE(std::filesystem::file_size(older), kLimit);
    EXPECT_GT(std::filesystem::file_size(older), kLimit - 60) << "a file is full when it is set aside";
    std::ifstream in(file);
    std::string last;
    for (std::string line; std::getline(in, line);) last = line;
    EXPECT_EQ(last, "[info] " + filler + " 99") << "the newest lines are in the current file";
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(mFolder)) ++files;
    EXPECT_EQ(files, 2u);
}

TEST_F(LogTest, AFileLeftOverTheLimitIsSetAsideWhenOpened) {
    const std::filesystem::path file = mFolder / "game.log";
    {
        // The inner scope closes the stream, so all 5001 bytes are in the file before the log
        // looks at its size.
        std::ofstream big(file);
        big << std::string(5000, 'y') << "\n";
    }
    Log::SetFile(file, 1000);
    Log::Info("fresh");
    Log::SetFile({});
    EXPECT_EQ(std::filesystem::file_size(mFolder / "game.log.1"), 5001u);
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "[info] fresh");
}

}  // namespace
}  // namespace engine
