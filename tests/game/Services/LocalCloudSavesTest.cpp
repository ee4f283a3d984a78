// The cloud saves kept on this device: a commit from the version an open
// handed out replaces the save, a commit from an older one puts the save in
// conflict and the next open settles it by its resolver; a damaged file is
// set aside, a write that cannot be made keeps the previous saves, and any
// bytes survive the file.

#include "game/Services/LocalCloudSaves.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/Core/Log.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Bytes = LocalCloudSaves::Bytes;
using SavedGame = LocalCloudSaves::SavedGame;

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

class LocalCloudSavesTest : public ::testing::Test {
protected:
    LocalCloudSavesTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        mDirectory = fs::temp_directory_path() / ("hearthglow-cloud-" + std::to_string(::getpid()));
        fs::remove_all(mDirectory);
        fs::create_directories(mDirectory);
        mPath = mDirectory / "games-cloud.json";
    }
    ~LocalCloudSavesTest() override {
        fs::remove_all(mDirectory);
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }

    // Opens the save with a resolver that chooses nothing; the handle, or nothing when the open failed.
    static std::optional<SavedGame> Open(LocalCloudSaves& cloud, const std::string& name = "NumberOfDays") {
        std::optional<SavedGame> opened;
        cloud.OpenWithManualConflictResolution(name, {}, [&opened](bool success, const SavedGame& game) {
            if (success) opened = game;
        });
        return opened;
    }
    static bool Commit(LocalCloudSaves& cloud, const SavedGame& game, const std::string& text) {
        bool committed = false;
        cloud.CommitUpdate(game, Text(text), [&committed](bool success, const SavedGame&) { committed = success; });
        return committed;
    }
    // The save's text as a fresh open reads it ("<closed>" when it cannot be opened).
    std::string Stored(const std::string& name = "NumberOfDays") {
        LocalCloudSaves cloud(mPath);
        const std::optional<SavedGame> game = Open(cloud, name);
        if (!game) return "<closed>";
        std::string text = "<unread>";
        cloud.ReadBinaryData(*game, [&text](bool success, const Bytes& data) {
            if (success) text.assign(data.begin(), data.end());
        });
        return text;
    }

    fs::path mDirectory;
    fs::path mPath;
};

TEST_F(LocalCloudSavesTest, ACommitFromTheLatestVersionReplacesTheSaveAcrossRuns) {
    {
        LocalCloudSaves cloud(mPath);
        const std::optional<SavedGame> fresh = Open(cloud);
        ASSERT_TRUE(fresh.has_value()) << "a save that does not exist yet opens empty";
        EXPECT_EQ(Stored(), "");
        ASSERT_TRUE(Commit(cloud, *fresh, "4"));
        const std::optional<SavedGame> next = Open(cloud);
        ASSERT_TRUE(next.has_value());
        EXPECT_GT(next->version, fresh->version);
        ASSERT_TRUE(Commit(cloud, *next, "11"));
        EXPECT_FALSE(cloud.InConflict("NumberOfDays"));
    }
    EXPECT_EQ(Stored(), "11");
}

// Two copies of the game open the same version; the second to commit comes
// in late. Each resolver outcome leaves the save as it says.
TEST_F(LocalCloudSavesTest, ALateCommitPutsTheSaveInConflictUntilAResolverChooses) {
    struct Case {
        const char* resolver;  // which version the resolver picks
        const char* stored;    // the save after the next open
        bool opened;
    };
    const Case cases[] = {{"original", "9", true}, {"unmerged", "6", true}, {"none", "<closed>", false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.resolver);
        fs::remove(mPath);
        LocalCloudSaves first(mPath);
        LocalCloudSaves second(mPath);
        const std::optional<SavedGame> seenByFirst = Open(first);
        const std::optional<SavedGame> seenBySecond = Open(second);
        ASSERT_TRUE(seenByFirst && seenBySecond);
        ASSERT_TRUE(Commit(first, *seenByFirst, "9"));
        ASSERT_TRUE(Commit(second, *seenBySecond, "6")) << "the late version is kept, not lost";
        EXPECT_TRUE(LocalCloudSaves(mPath).InConflict("NumberOfDays")) << "the conflict is in the file";
        EXPECT_EQ(Stored(), "<closed>") << "a resolver that chooses nothing leaves the save closed";

        std::string originalSeen, unmergedSeen;
        bool opened = false;
        const std::string choice = test.resolver;
        LocalCloudSaves later(mPath);
        later.OpenWithManualConflictResolution(
            "NumberOfDays",
            [&](LocalCloudSaves::ConflictResolver& resolver, const SavedGame& original, const Bytes& originalData,
                const SavedGame& unmerged, const Bytes& unmergedData) {
                originalSeen.assign(originalData.begin(), originalData.end());
                unmergedSeen.assign(unmergedData.begin(), unmergedData.end());
                if (choice == "original") resolver.ChooseMetadata(original);
                if (choice == "unmerged") resolver.ChooseMetadata(unmerged);
            },
            [&opened](bool success, const SavedGame&) { opened = success; });
        EXPECT_EQ(originalSeen, "9") << "the version committed first is the original";
        EXPECT_EQ(unmergedSeen, "6");
        EXPECT_EQ(opened, test.opened);
        EXPECT_EQ(Stored(), test.stored);
        EXPECT_EQ(LocalCloudSaves(mPath).InConflict("NumberOfDays"), !test.opened);
    }
}

TEST_F(LocalCloudSavesTest, ADamagedFileIsSetAsideAndTheCloudStartsEmpty) {
    const char* damaged[] = {"{\"saves\": {\"NumberOfDays\": ", "[1, 2]", "{\"saves\": 3}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        for (const fs::directory_entry& entry : fs::directory_iterator(mDirectory)) fs::remove_all(entry.path());
        std::ofstream(mPath) << text;
        LocalCloudSaves cloud(mPath);
        fs::path aside = mPath;
        aside += ".damaged-1";
        EXPECT_TRUE(fs::exists(aside)) << "moved aside, never deleted";
        const std::optional<SavedGame> game = Open(cloud);
        ASSERT_TRUE(game.has_value());
        EXPECT_TRUE(Commit(cloud, *game, "3")) << "and the cloud goes on with a new file";
        EXPECT_EQ(Stored(), "3");
    }
}

// Saves that are not saves (wrong version, bytes that are not hexadecimal)
// are left out one by one; the good ones stay.
TEST_F(LocalCloudSavesTest, FaultySavesAreLeftOutAndTheOthersKept) {
    std::ofstream(mPath) << R"({"saves": {
        "NumberOfDays": {"kept": {"version": 2, "bytes": "3132"}},
        "Odd": {"kept": {"version": 1, "bytes": "313"}},
        "Letters": {"kept": {"version": 1, "bytes": "zz"}},
        "Minus": {"kept": {"version": -1, "bytes": "31"}}}})";
    EXPECT_EQ(Stored(), "12");
    for (const char* name : {"Odd", "Letters", "Minus"}) EXPECT_EQ(Stored(name), "") << name << " opens as a new save";
}

// A write that cannot be made (here a folder sits where the temporary file
// goes) fails the commit and leaves the previous saves readable; a temporary
// file left by a write that died before its rename is no part of the cloud.
TEST_F(LocalCloudSavesTest, AWriteThatFailsOrDiesBeforeItsRenameLeavesThePreviousSaves) {
    LocalCloudSaves cloud(mPath);
    ASSERT_TRUE(Commit(cloud, *Open(cloud), "7"));
    fs::path temporary = mPath;
    temporary += ".tmp";
    fs::create_directory(temporary);
    EXPECT_FALSE(Commit(cloud, *Open(cloud), "8"));
    EXPECT_EQ(Stored(), "7");
    fs::remove(temporary);
    std::ofstream(temporary) << R"({"saves": {"NumberOfDays": {"kept": {"version": 9, "bytes": "39"}}})";
    EXPECT_EQ(Stored(), "7");
    EXPECT_TRUE(Commit(cloud, *Open(cloud), "8")) << "the next write goes through";
    EXPECT_EQ(Stored(), "8");
}

TEST_F(LocalCloudSavesTest, AnyBytesSurviveTheFile) {
    Bytes every(256);
    for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<std::uint8_t>(i);
    {
        LocalCloudSaves cloud(mPath);
        bool committed = false;
        cloud.CommitUpdate(*Open(cloud, "Bytes"), every, [&committed](bool success, const SavedGame&) { committed = success; });
        ASSERT_TRUE(committed);
    }
    LocalCloudSaves later(mPath);
    Bytes read;
    later.ReadBinaryData(*Open(later, "Bytes"), [&read](bool, const Bytes& data) { read = data; });
    EXPECT_EQ(read, every);
}

}  // namespace
}  // namespace game
