// The day record kept in the preference store and the service's cloud: which
// value wins on the first and on later cloud reads, that equal values write
// nothing, that a player who is not signed in keeps the stored value, that
// a cloud save in conflict is settled for the larger number, and that
// damaged texts count as 0.

#include "game/Services/PlayGamesScript.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/Services/LocalCloudSaves.h"
#include "game/Services/LocalGamesService.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

using Bytes = LocalCloudSaves::Bytes;
using SavedGame = LocalCloudSaves::SavedGame;

class PlayGamesScriptTest : public worldtest::WorldTest {
protected:
    PlayGamesScriptTest() { Forget(); }
    ~PlayGamesScriptTest() override { Forget(); }

    static void Forget() {
        LocalGamesService::Forget();
        LocalCloudSaves::Forget();
    }
    std::filesystem::path CloudFile() { return LocalCloudSaves::FileBeside(LocalGamesService::FileBeside(store().path())); }

    // What another device left in the cloud (nothing when text is empty).
    void CloudHolds(const std::string& text) {
        if (text.empty()) return;
        LocalCloudSaves cloud(CloudFile());
        cloud.OpenWithManualConflictResolution(PlayGamesScript::SAVE_NAME, {}, [&](bool success, const SavedGame& game) {
            ASSERT_TRUE(success);
            cloud.CommitUpdate(game, Bytes(text.begin(), text.end()), {});
        });
    }
    // The cloud save's text and version as a fresh open finds them.
    std::pair<std::string, std::uint64_t> InCloud() {
        LocalCloudSaves cloud(CloudFile());
        std::pair<std::string, std::uint64_t> found{"<closed>", 0};
        cloud.OpenWithManualConflictResolution(PlayGamesScript::SAVE_NAME, {}, [&](bool success, const SavedGame& game) {
            if (!success) return;
            found.second = game.version;
            cloud.ReadBinaryData(game, [&found](bool, const Bytes& data) { found.first.assign(data.begin(), data.end()); });
        });
        return found;
    }
    void SignedIn(bool signedIn) {
        LocalGamesService service(LocalGamesService::FileBeside(store().path()));
        if (signedIn) {
            service.Authenticate({});
        } else {
            service.SignOut();
        }
    }
    // A new run: the script on its first frame.
    PlayGamesScript& Run() {
        Forget();
        PlayGamesScript& script = Add<PlayGamesScript>("PlayGamesScript");
        Frames(1);
        return script;
    }
};

TEST_F(PlayGamesScriptTest, TheFirstFrameSettlesTheStoredAndTheCloudRecord) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // "NumberOfDays" before (nothing: missing)
        int firstTime;                      // "IsFirstTime" before (-1: missing)
        std::string cloud;                  // "" for no cloud save
        bool signedIn;
        int highscore;
        std::string storedAfter;
        std::string cloudAfter;
        bool cloudWritten;
        bool cloudLoaded;
    };
    const Case cases[] = {
        {"first read, larger local: the cloud's value, the local one stays", "10", -1, "3", true, 3, "10", "3", false, true},
        {"first read, larger cloud: taken and stored", "2", 1, "7", true, 7, "7", "7", false, true},
        {"nothing anywhere: both start at 0", std::nullopt, -1, "", true, 0, "0", "", false, true},
        {"later read, larger local: taken and written back", "9", 0, "4", true, 9, "9", "9", true, true},
        {"later read, larger cloud: taken, the local value stays", "4", 0, "9", true, 9, "4", "9", false, true},
        {"later read, equal: nothing changes, nothing is written", "5", 0, "5", true, 5, "5", "5", false, true},
        {"later read, no cloud save: counts as 0, the local one is written", "6", 0, "", true, 6, "6", "6", true, true},
        {"signed out: the stored value, the cloud untouched", "8", 0, "12", false, 8, "8", "12", false, false},
        {"a damaged cloud text counts as 0", "3", 0, "x1", true, 3, "3", "3", true, true},
        {"a damaged stored text counts as 0", "many", 0, "4", true, 4, "many", "4", false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove(CloudFile());
        store().DeleteAll();
        if (test.stored) store().SetString(PlayGamesScript::SAVE_NAME, *test.stored);
        if (test.firstTime >= 0) store().SetInt(PlayGamesScript::kFirstTimePreference, test.firstTime);
        CloudHolds(test.cloud);
        const std::uint64_t versionBefore = InCloud().second;
        SignedIn(test.signedIn);

        PlayGamesScript& script = Run();
        EXPECT_EQ(script.Highscore(), test.highscore);
        EXPECT_EQ(script.highScoreString, std::to_string(test.highscore));
        EXPECT_EQ(script.isCloudDataLoaded, test.cloudLoaded);
        EXPECT_EQ(store().GetString(PlayGamesScript::SAVE_NAME), test.storedAfter);
        EXPECT_EQ(store().GetInt(PlayGamesScript::kFirstTimePreference, -1), test.signedIn ? 0 : test.firstTime < 0 ? 1 : test.firstTime);
        const auto [text, version] = InCloud();
        EXPECT_EQ(text, test.cloudAfter);
        EXPECT_EQ(version != versionBefore, test.cloudWritten);
        script.gameObject().Destroy();
        Frames(1);
    }
}

// Once the cloud is read, saving goes to the cloud; before (signed out), to
// the preference only.
TEST_F(PlayGamesScriptTest, SavingGoesToTheCloudOnlyOnceItWasRead) {
    store().SetString(PlayGamesScript::SAVE_NAME, "2");
    store().SetInt(PlayGamesScript::kFirstTimePreference, 0);
    CloudHolds("2");
    SignedIn(false);
    PlayGamesScript& script = Run();
    script.SetHighscore(5);
    script.SaveData();
    EXPECT_EQ(store().GetString(PlayGamesScript::SAVE_NAME), "5");
    EXPECT_EQ(InCloud().first, "2");

    SignedIn(true);
    LocalGamesService::Forget();
    script.LoadData();
    EXPECT_TRUE(script.isCloudDataLoaded);
    EXPECT_EQ(InCloud().first, "5") << "the larger stored value went up at the read";
    script.SetHighscore(14);
    script.SaveData();
    EXPECT_EQ(InCloud().first, "14");
    EXPECT_EQ(store().GetString(PlayGamesScript::SAVE_NAME), "14");
}

// Two other copies of the game committed from the same version: the cloud
// holds 12 and, in conflict, 8. The script's next read settles it for 12.
TEST_F(PlayGamesScriptTest, ASaveInConflictIsSettledForTheLargerRecord) {
    struct Case {
        const char* first;
        const char* late;
        const char* kept;
    };
    const Case cases[] = {{"12", "8", "12"}, {"8", "12", "12"}, {"7", "7", "7"}, {"", "5", "5"}, {"9", "", "9"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.first) + " then " + test.late);
        std::filesystem::remove(CloudFile());
        store().SetString(PlayGamesScript::SAVE_NAME, "0");
        store().SetInt(PlayGamesScript::kFirstTimePreference, 0);
        SignedIn(true);
        LocalCloudSaves one(CloudFile());
        LocalCloudSaves other(CloudFile());
        SavedGame base;
        one.OpenWithManualConflictResolution(PlayGamesScript::SAVE_NAME, {}, [&base](bool, const SavedGame& game) { base = game; });
        const std::string first = test.first;
        const std::string late = test.late;
        one.CommitUpdate(base, Bytes(first.begin(), first.end()), {});
        other.CommitUpdate(base, Bytes(late.begin(), late.end()), {});
        ASSERT_TRUE(LocalCloudSaves(CloudFile()).InConflict(PlayGamesScript::SAVE_NAME));

        PlayGamesScript& script = Run();
        EXPECT_FALSE(LocalCloudSaves(CloudFile()).InConflict(PlayGamesScript::SAVE_NAME));
        EXPECT_EQ(InCloud().first, test.kept);
        EXPECT_EQ(script.Highscore(), PlayGamesScript::ParseRecord(test.kept));
        script.gameObject().Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace game
