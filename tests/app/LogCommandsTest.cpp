/*
 * Exercises the console's `log` command end to end: lines go in through the static engine::Log and
 * come back as JSON from Send. The log's held lines are shared state outside the runtime, and a
 * read empties them, so each test starts the runtime, writes its lines and only then asks. The
 * tests cover which level is in force, how level and count filter an answer, how lost lines are
 * counted, and which arguments are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Console/Console.h"
#include "app/ConsoleTestSupport.h"
#include "app/GameRuntime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/PreferenceStore.h"

namespace app {
namespace {

// Start here hides the fixture's non-virtual Start, so tests must call it through this class to
// begin with an empty log.
class LogCommandsTest : public apptest::ConsoleFixture {
protected:
    LogCommandsTest() : ConsoleFixture("log-commands") {}
    // What the game wrote while starting is not the test's.
    void Start(bool verbose = false) {
        ConsoleFixture::Start(verbose);
        engine::Log::Drain();
    }
};

TEST_F(LogCommandsTest, DebugLinesAreOffUnlessVerboseOrThePreferenceAsks) {
    struct Case {
        const char* name;
        bool verbose;
        // 0 writes no preference file at all, so that case runs on an empty data folder.
        int preference;
        const char* level;
    };
    const Case cases[] = {
        {"default", false, 0, "info"},
        {"--verbose", true, 0, "debug"},
        {"the preference", false, 1, "debug"},
    };
    for (const Case& test : cases) {
        // The previous case's runtime goes before its folder is deleted, and the deletion keeps
        // one case's preference from reaching the next.
        Stop();
        std::filesystem::remove_all(mDataDir);
        if (test.preference != 0) {
            std::filesystem::create_directories(mDataDir);
            // Must be saved before Start, in the folder the runtime is given as its dataDir.
            engine::PreferenceStore store(mDataDir / "preferences.json");
            store.SetInt(kVerboseLogKey, test.preference);
            ASSERT_TRUE(store.Save());
        }
        Start(test.verbose);
        engine::Log::Debug("a debug line");
        const nlohmann::json answer = Send(R"({"cmd":"log"})");
        EXPECT_EQ(answer["logLevel"], test.level) << test.name;
        // The emptiness test comes first because back() on an empty array is undefined.
        const bool shown = !answer["lines"].empty() && answer["lines"].back() == "[debug] a debug line";
        EXPECT_EQ(shown, std::string(test.level) == "debug") << test.name;
    }
}

TEST_F(LogCommandsTest, TheAnswerHoldsTheLevelAndCountAskedAndWhatWasLeftOut) {
    Start();
    engine::Log::Info("info 1");
    engine::Log::Warning("warning 1");
    engine::Log::Info("info 2");
    engine::Log::Warning("warning 2");
    engine::Log::Error("error 1");
    const nlohmann::json answer = Send(R"({"cmd":"log","level":"warning","count":2})");
    ASSERT_TRUE(answer["ok"]) << answer.dump();
    EXPECT_EQ(answer["lines"], nlohmann::json({"[warning] warning 2", "[error] error 1"}));
    EXPECT_EQ(answer["level"], "warning");
    EXPECT_EQ(answer["count"], 2);
    EXPECT_EQ(answer["skipped"], 3) << "two info lines below the level, one warning beyond the count";
    EXPECT_EQ(answer["dropped"], 0);
    // Lines counted as skipped are used up too: three were left out above, yet none come back
    // here.
    EXPECT_EQ(Send(R"({"cmd":"log"})")["lines"], nlohmann::json::array()) << "a read takes every held line";
}

TEST_F(LogCommandsTest, AReaderWhoWaitedTooLongIsToldHowManyLinesWereLost) {
    Start();
    // Numbers run from 0 to kHeldLimit + 6, so seven lines overflow and the newest must survive.
    for (std::size_t i = 0; i < engine::Log::kHeldLimit + 7; ++i) engine::Log::Info("line ", i);
    const nlohmann::json answer = Send(R"({"cmd":"log","count":1})");
    EXPECT_EQ(answer["dropped"], 7);
    EXPECT_EQ(answer["lines"], nlohmann::json({"[info] line " + std::to_string(engine::Log::kHeldLimit + 6)}));
    EXPECT_EQ(answer["count"], 1);
    EXPECT_EQ(answer["level"], "debug") << "with no level asked, every held line matches";
}

TEST_F(LogCommandsTest, BadArgumentsAreRefused) {
    Start();
    struct Case {
        const char* line;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"cmd":"log","level":"loud"})", "\"level\" must be"},
        {R"({"cmd":"log","level":3})", "\"level\""},
        {R"({"cmd":"log","count":-1})", "negative"},
        {R"({"cmd":"log","count":1.5})", "\"count\""},
    };
    for (const Case& test : cases) {
        const nlohmann::json answer = Send(test.line);
        EXPECT_FALSE(answer["ok"]) << test.line;
        // The empty default turns a missing error into a failed expectation, since no expected
        // text is empty.
        EXPECT_NE(answer.value("error", std::string{}).find(test.mentions), std::string::npos)
            << test.line << " -> " << answer.dump();
    }
}

}  // namespace
}  // namespace app
