#include "engine/Storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "engine/Core/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines left by earlier tests are drained here;
    // otherwise Logged could match a message this test did not cause.
    PreferenceStoreTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        engine::Log::Drain();
        const auto unique = std::random_device{}();
        mDirectory = fs::temp_directory_path() / ("hearthglow-prefs-" + std::to_string(unique));
        fs::create_directories(mDirectory);
        mPath = mDirectory / "prefs.json";
    }
    ~PreferenceStoreTest() override {
        // The error_code overload reports a failed removal through its argument instead of
        // throwing, which inside a destructor would end the test process.
        std::error_code ignored;
        fs::remove_all(mDirectory, ignored);
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }

    void WriteFile(const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Draining takes every pending line, matching or not. A second call sees only what was logged
    // since the first, so two messages from the same step cannot be checked with two calls.
    static bool Logged(const std::string& text) {
        for (const std::string& line : engine::Log::Drain()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    fs::path mDirectory;
    fs::path mPath;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARoundTripThroughTheFile) {
    {
        PreferenceStore store(mPath);
        store.SetInt("SaveSlot1", 3);
        store.SetInt("lowest", INT_MIN);
        store.SetInt("highest", INT_MAX);
        store.SetString("name", "Ása \"the\" Björk\n漢字");
        store.SetString("empty", "");
        store.SetInt("doomed", 1);
        store.DeleteKey("doomed");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore reopened(mPath);
    EXPECT_EQ(reopened.GetInt("SaveSlot1"), 3);
    EXPECT_EQ(reopened.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(reopened.GetInt("highest"), INT_MAX);
    EXPECT_EQ(reopened.GetString("name"), "Ása \"the\" Björk\n漢字");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_FALSE(reopened.HasKey("doomed"));
    // SaveSlot1, lowest, highest, name and empty remain: six keys were set and "doomed" was
    // deleted before the save.
    EXPECT_EQ(reopened.values().size(), 5u);
    // Asking for the other type answers the default.
    EXPECT_EQ(reopened.GetInt("name", -7), -7);
    EXPECT_EQ(reopened.GetString("SaveSlot1", "none"), "none");
    EXPECT_FALSE(reopened.setAsidePath().has_value());
}

TEST_F(PreferenceStoreTest, AWriteInterruptedBeforeTheRenameLeavesThePreviousFile) {
    {
        PreferenceStore store(mPath);
        store.SetInt("gold", 10);
        store.SetString("language", "English");
        ASSERT_TRUE(store.Save());
        store.SetInt("gold", 99);
        store.DeleteKey("language");
        // From here Save fails before the new file replaces the old one, so gold 99 and the
        // removal of "language" stay in memory and are lost with the store.
        store.SimulateCrashBeforeRename(true);
        EXPECT_FALSE(store.Save());
    }
    PreferenceStore reopened(mPath);
    EXPECT_EQ(reopened.GetInt("gold"), 10);
    EXPECT_EQ(reopened.GetString("language"), "English");
    EXPECT_FALSE(reopened.setAsidePath().has_value());

    // The next save goes through despite the temporary file left behind.
    reopened.SetInt("gold", 11);
    ASSERT_TRUE(reopened.Save());
    EXPECT_EQ(PreferenceStore(mPath).GetInt("gold"), 11);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsReportedSetAsideAndTheStoreStartsEmpty) {
    const struct {
        const char* name;
        // Kept as std::string rather than a C string because the binary case begins with a zero
        // byte. Its explicit length of 4 stops the literal from being read as empty.
        std::string bytes;
    } cases[] = {
        {"not JSON", "this is not JSON"},
        {"cut short", "{\"gold\": 10, \"language\": \"Eng"},
        {"empty", ""},
        {"JSON but not an object", "[1, 2, 3]"},
        {"binary junk", std::string("\0\xff\xfe{", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting each case from an empty directory keeps a file set aside by the previous case
        // from influencing the name or content checked in this one.
        fs::remove_all(mDirectory);
        fs::create_directories(mDirectory);
        WriteFile(mPath, c.bytes);
        PreferenceStore store(mPath);
        EXPECT_TRUE(store.values().empty());
        EXPECT_TRUE(Logged("damaged"));
        ASSERT_TRUE(store.setAsidePath().has_value());
        EXPECT_EQ(ReadFile(*store.setAsidePath()), c.bytes);
        EXPECT_FALSE(fs::exists(mPath));

        // The store works normally from here on.
        store.SetInt("gold", 5);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(mPath).GetInt("gold"), 5);
    }
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirstOneSetAside) {
    WriteFile(mPath, "first damage");
    // The temporary store lives until the end of this statement, long enough to copy the path out.
    // By then the damaged file has been moved, so the next WriteFile creates a new file at mPath.
    const fs::path first = *PreferenceStore(mPath).setAsidePath();
    WriteFile(mPath, "second damage");
    const fs::path second = *PreferenceStore(mPath).setAsidePath();
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadFile(first), "first damage");
    EXPECT_EQ(ReadFile(second), "second damage");
}

// The numbers sit on both sides of the int range: -2147483648 is INT_MIN and is kept, while
// 2147483648 and -2147483649 are each one step outside and are dropped, not clamped or wrapped.
// Only slot, language and lowest survive.
TEST_F(PreferenceStoreTest, ValuesOfAWrongTypeAreSkippedAndTheRestKept) {
    WriteFile(mPath, R"({
        "slot": 2,
        "language": "Persian",
        "lowest": -2147483648,
        "fraction": 1.5,
        "flag": true,
        "nothing": null,
        "list": [1, 2],
        "nested": {"a": 1},
        "tooBig": 2147483648,
        "tooSmall": -2147483649,
        "hugeUnsigned": 18446744073709551615
    })");
    PreferenceStore store(mPath);
    // A value of the wrong type does not make the file damaged: it stays in place and only the
    // entry is skipped.
    EXPECT_FALSE(store.setAsidePath().has_value());
    EXPECT_EQ(store.values().size(), 3u);
    EXPECT_EQ(store.GetInt("slot"), 2);
    EXPECT_EQ(store.GetString("language"), "Persian");
    EXPECT_EQ(store.GetInt("lowest"), INT_MIN);
    for (const char* key : {"fraction", "flag", "nothing", "list", "nested", "tooBig", "tooSmall", "hugeUnsigned"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    EXPECT_TRUE(Logged("'hugeUnsigned'"));
}

// Every save keeps the file it replaces as the last good copy; a store found
// damaged at the next start comes back from it, and says so, while the damaged
// file is kept aside as it was.
TEST_F(PreferenceStoreTest, ADamagedFileIsReplacedByTheLastGoodCopy) {
    {
        PreferenceStore store(mPath);
        store.SetString("SaveSlot1", "dawn of day 3");
        ASSERT_TRUE(store.Save());
        store.SetString("SaveSlot1", "dawn of day 4");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(PreferenceStore(PreferenceStore::LastGoodPath(mPath)).GetString("SaveSlot1"), "dawn of day 3");
    WriteFile(mPath, "{\"SaveSlot1\": \"dawn of day 5 \xff\"}");  // one byte that is not UTF-8

    PreferenceStore store(mPath);
    EXPECT_EQ(store.GetString("SaveSlot1"), "dawn of day 3");
    ASSERT_TRUE(store.recoveredFrom().has_value());
    EXPECT_EQ(*store.recoveredFrom(), PreferenceStore::LastGoodPath(mPath));
    ASSERT_TRUE(store.setAsidePath().has_value());
    EXPECT_EQ(ReadFile(*store.setAsidePath()), "{\"SaveSlot1\": \"dawn of day 5 \xff\"}");
    EXPECT_EQ(store.LastGoodString("SaveSlot1"), "dawn of day 3");
}

// What the game writes is the user's alone, and names planted in the data
// folder (a link where the temporary file goes, a link or a pipe under the
// store's own name) never make it write elsewhere or wait for ever.
TEST_F(PreferenceStoreTest, PlantedLinksAndPipesAreNeverFollowed) {
    const fs::path victim = mDirectory / "victim.txt";
    WriteFile(victim, "precious");
    fs::path temporary = mPath;
    temporary += ".tmp";
    fs::create_symlink(victim, temporary);
    {
        PreferenceStore store(mPath);
        store.SetInt("gold", 1);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_EQ(fs::status(mPath).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    fs::remove(mPath);
    fs::create_symlink(victim, mPath);
    {
        PreferenceStore store(mPath);
        EXPECT_TRUE(store.setAsidePath().has_value()) << "a link is not the store";
        store.SetInt("gold", 2);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mPath)));

    fs::remove(mPath);
    ASSERT_EQ(::mkfifo(mPath.c_str(), 0600), 0);
    PreferenceStore store(mPath);  // would block for ever on a blocking open
    EXPECT_TRUE(store.setAsidePath().has_value());
}

// A disk that fills up mid-save: the store says so (the game shows it), the
// file on disk stays the last one written, no temporary file is left, and the
// next save, with room again, goes through.
TEST_F(PreferenceStoreTest, AFailedSaveIsToldAndLeavesNothingBehind) {
    PreferenceStore store(mPath);
    store.SetString("SaveSlot1", "day 1");
    ASSERT_TRUE(store.Save());
    std::vector<std::string> failures;
    engine::Subscription told = PreferenceStore::OnSaveFailed.Subscribe([&](const std::string& why) {
        failures.push_back(why);
    });

    store.SetString("SaveSlot1", std::string(4096, 'x'));
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit full = before;
    full.rlim_cur = 64;  // bytes a file may grow to: the disk is "full"
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const bool saved = store.Save();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("prefs.json.tmp"), std::string::npos) << failures[0];
    EXPECT_EQ(PreferenceStore(mPath).GetString("SaveSlot1"), "day 1");
    fs::path temporary = mPath;
    temporary += ".tmp";
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_TRUE(store.Save());
}

// A file this user may not read (a wrong owner after a copy) is moved aside,
// never written over, and the last good copy serves.
TEST_F(PreferenceStoreTest, AnUnreadableFileIsNeverWrittenOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "runs as root, who can read every file";
    {
        PreferenceStore store(mPath);
        store.SetString("SaveSlot1", "day 7");
        ASSERT_TRUE(store.Save());
        store.SetString("SaveSlot1", "day 8");
        ASSERT_TRUE(store.Save());
    }
    fs::permissions(mPath, fs::perms::none);
    PreferenceStore store(mPath);
    EXPECT_EQ(store.GetString("SaveSlot1"), "day 7");
    ASSERT_TRUE(store.setAsidePath().has_value());
    fs::permissions(*store.setAsidePath(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(ReadFile(*store.setAsidePath()).find("day 8"), std::string::npos);
}

}  // namespace
