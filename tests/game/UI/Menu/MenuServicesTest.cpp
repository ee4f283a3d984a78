// The games service from the menu: signing in and out switches the four
// service buttons, a returning player is shown as signed in without
// pressing anything, and the local service keeps achievements and scores in
// its file across runs and shows them on its screens.

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "engine/Scene/GameObject.h"
#include "engine/Text/RtlFix.h"
#include "engine/UI/RectTransform.h"
#include "game/Localization/LocalizationController.h"
#include "game/Services/GameCenter.h"
#include "game/Core/GameServiceIds.h"
#include "game/Services/LocalGamesService.h"
#include "game/UI/Menu/AchievementsUI.h"
#include "MenuTestScene.h"

namespace {

using game::GameCenter;
using game::LocalGamesService;
using menutest::MenuTest;

// Adds two views of the same state to the menu fixture: what lies on disk and which buttons a
// player sees. Most tests act through the menu, then check the result from the file, so a change
// kept only in memory would fail.
class MenuServicesTest : public MenuTest {
protected:
    // Derived from the store's path, so it lies in the fixture's temporary directory: each test
    // has its own service file, and it goes when the fixture removes that directory.
    std::filesystem::path ServiceFile() { return LocalGamesService::FileBeside(store().path()); }
    // A preference as the store's file holds it now.
    nlohmann::json StoredOnDisk(const std::string& key) {
        // Reads the file itself rather than asking store(), which could answer with a value not
        // yet written. Parsing is told not to throw: a missing or broken file gives a discarded
        // value, is_object() is false, and the caller compares against null.
        std::ifstream in(store().path());
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        return file.is_object() && file.contains(key) ? file[key] : nlohmann::json();
    }
    // Which of SignIn, Achievements, Leaderboards, SignOut are shown.
    static std::string ServiceButtons() {
        // Joins the shown names in the fixed order of the list, so one string comparison checks
        // both the buttons that must be there and those that must not.
        std::string shown;
        for (const char* name : {"SignIn", "Achievements", "Leaderboards", "SignOut"}) {
            if (Shown(std::string("Services/") + name)) shown += std::string(shown.empty() ? "" : " ") + name;
        }
        return shown;
    }
};

TEST_F(MenuServicesTest, SigningInAndOutSwitchesTheServiceButtonsAndKeepsTheChoice) {
    OpenMenu();
    EXPECT_EQ(ServiceButtons(), "SignIn");
    Press("SignIn");
    Frames(1);
    EXPECT_EQ(ServiceButtons(), "Achievements Leaderboards SignOut");
    EXPECT_EQ(StoredOnDisk(GameCenter::kSignInPreference), 1) << "written to disk at once";
    // A second service built on the same file knows only what was saved there, so this proves that
    // the session reached the file.
    EXPECT_TRUE(LocalGamesService(ServiceFile()).IsAuthenticated());

    Press("SignOut");
    EXPECT_EQ(ServiceButtons(), "SignIn");
    // Signing out stores 0 and keeps the key, which differs from a player who never chose and has
    // no key at all.
    EXPECT_EQ(StoredOnDisk(GameCenter::kSignInPreference), 0);
    EXPECT_FALSE(LocalGamesService(ServiceFile()).IsAuthenticated());
}

TEST_F(MenuServicesTest, AReturningPlayerIsShownSignedInWithoutPressingAnything) {
    struct Case {
        int preference;  // "SignIn" as the last run left it (-1: never chosen)
        bool serviceSession;
        const char* shown;
    };
    // The signed-in buttons need both the preference 1 and a session. The second and third rows
    // each take away one of the two, and either loss leads back to SignIn.
    const Case cases[] = {{1, true, "Achievements Leaderboards SignOut"},
                          {1, false, "SignIn"},
                          {0, true, "SignIn"},
                          {-1, false, "SignIn"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.preference) + (test.serviceSession ? " with a session" : " without"));
        if (test.preference < 0) {
            store().DeleteKey(GameCenter::kSignInPreference);
        } else {
            store().SetInt(GameCenter::kSignInPreference, test.preference);
        }
        {
            // The inner block ends this service before the menu makes its own, so the two never
            // work on the file at the same time.
            LocalGamesService service(ServiceFile());
            if (test.serviceSession) {
                service.Authenticate({});
            } else {
                service.SignOut();
            }
        }
        // A new run: a new games service link and service.
        if (GameCenter* games = GameCenter::GetInstance()) games->gameObject().Destroy();
        // On the first pass this test has not opened a menu yet, which is why the lookup above
        // allows for null.
        Frames(1);
        LocalGamesService::Forget();
        OpenMenu();
        EXPECT_EQ(ServiceButtons(), test.shown);
    }
}

TEST_F(MenuServicesTest, TheServiceKeepsAchievementsAndTheBestScoresInItsFile) {
    OpenMenu();
    GameCenter& games = *GameCenter::GetInstance();
    games.PostAchievement(std::string(game::GameServiceIds::reachSecondDay), 100.0, 1);
    games.PostAchievement(std::string(game::GameServiceIds::loseWorker), 100.0, 1);
    games.PostAchievement(std::string(game::GameServiceIds::loseWorker), 100.0, 1);
    // Twelve scores for a list of ten: the two lowest, 0 and -3, fall off, while the duplicate 7
    // is kept twice. No sign-in came before these posts, and they must be kept all the same.
    for (long score : {5L, 40L, -3L, 12L, 7L, 7L, 1L, 0L, 30L, 2L, 9L, 11L}) games.PostScores(score);

    // A later run reads the same file.
    const LocalGamesService later(ServiceFile());
    EXPECT_EQ(later.Scores(std::string(game::GameServiceIds::scoreLeaderboard)),
              (std::vector<long>{40, 30, 12, 11, 9, 7, 7, 5, 2, 1}));
    const std::vector<LocalGamesService::Achievement> list = later.LoadAchievements();
    // Must be an ASSERT, since list[2] is read further down.
    ASSERT_EQ(list.size(), 12u) << "the catalogue's twelve";
    for (const LocalGamesService::Achievement& achievement : list) {
        SCOPED_TRACE(achievement.id);
        const bool posted = achievement.id == "reachSecondDay" || achievement.id == "loseWorker";
        EXPECT_EQ(achievement.unlocked(), posted);
        EXPECT_FALSE(achievement.title.empty());
        EXPECT_FALSE(achievement.picture.empty());
    }
    EXPECT_EQ(list[2].id, "loseWorker");
    EXPECT_EQ(list[2].steps, 2) << "every post adds its step";
}

TEST_F(MenuServicesTest, ADamagedServiceFileIsSetAsideAndTheServiceStartsEmpty) {
    std::filesystem::create_directories(ServiceFile().parent_path());
    // The temporary stream closes at the end of this statement, so the cut-off text is on disk
    // before the service reads it. The directory is made first because a stream does not create
    // one.
    std::ofstream(ServiceFile()) << "{\"session\": tru";
    const LocalGamesService service(ServiceFile());
    EXPECT_FALSE(service.IsAuthenticated());
    EXPECT_TRUE(service.Scores("scoreLeaderboard").empty());
    std::filesystem::path aside = ServiceFile();
    // += appends to the file name itself, where /= would start a new path component.
    aside += ".damaged-1";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

TEST_F(MenuServicesTest, TheAchievementsScreenShowsWhatIsUnlockedAndGivesTheMenuBack) {
    OpenMenu();
    GameCenter::GetInstance()->PostAchievement("killSpider", 100.0, 1);
    Press("SignIn");
    Frames(1);
    Press("Achievements");
    ASSERT_TRUE(Shown("AchievementsScreen/Panel/Back"));
    ASSERT_TRUE(Shown("Rows/Row1/Title").has_value());
    EXPECT_EQ(Shown("Rows/Row1/Title")->text, "Web Cutter");
    const auto* screen = mEngine.scenes().active()->FindObjectsOfType<game::AchievementsUI>().front();
    // Returns both marks of a row, so an entry showing both or neither fails as well. It reads
    // through the screen's pointer and may be called only while that screen exists.
    const auto marks = [screen](std::size_t row) {
        const engine::GameObject& entry = *screen->rows->children()[row];
        return std::pair{entry.Find("Unlocked")->activeInHierarchy(), entry.Find("Locked")->activeInHierarchy()};
    };
    EXPECT_EQ(marks(1), std::pair(true, false)) << "killSpider was posted";
    EXPECT_EQ(marks(0), std::pair(false, true)) << "reachSecondDay was not";
    EXPECT_FALSE(Shown("Options")->interactable) << "the first screen waits behind";

    // At 60 frames a second this is about 0.67 s, longer than the half-second block on gamepad
    // buttons.
    Frames(40);
    Button("Cancel");  // B goes back
    EXPECT_FALSE(Shown("AchievementsScreen/Panel/Back").has_value());
    EXPECT_TRUE(Shown("Options")->interactable);
    Press("Leaderboards");
    EXPECT_TRUE(Shown("LeaderboardScreen/Panel/Back").has_value());
    // The short suffix is enough because the achievements screen, which has a Back of its own, is
    // already closed.
    Press("Back");
    EXPECT_FALSE(Shown("LeaderboardScreen/Panel/Back").has_value());
}

// Persian reads the achievements from the right: the first column stands on
// the right, each row's picture leads on its right and its mark ends it on
// the left; the earned date keeps its order.
TEST_F(MenuServicesTest, InPersianTheAchievementsReadFromTheRight) {
    OpenMenu();
    game::LocalizationController::GetInstance()->SetCurrentLanguage(game::Languages::Persian);
    GameCenter::GetInstance()->PostAchievement("reachSecondDay", 100.0, 1);
    Press("SignIn");
    Frames(1);
    Press("Achievements");
    const auto* screen = mEngine.scenes().active()->FindObjectsOfType<game::AchievementsUI>().front();
    const auto left = [screen](std::size_t row, const char* part) {
        const engine::GameObject& entry = *screen->rows->children()[row];
        const engine::GameObject* object = part == nullptr ? &entry : entry.Find(part);
        return object->GetComponent<engine::RectTransform>()->rect().x;
    };
    EXPECT_GT(left(0, nullptr), left(6, nullptr)) << "the first column on the right";
    EXPECT_GT(left(0, "Picture"), left(0, "Title"));
    EXPECT_LT(left(0, "Unlocked"), left(0, "Title"));
    const std::string earned = Shown("Rows/Row0/Earned")->text;
    EXPECT_NE(earned.find(game::LocalGamesService::Today()), std::string::npos) << earned;
    game::LocalizationController::GetInstance()->SetCurrentLanguage(game::Languages::English);
}

// A lost battle can leave a score below zero; read from the right it must
// still show its minus in front of the figure, not after it.
TEST_F(MenuServicesTest, InPersianANegativeScoreKeepsItsSignInFront) {
    OpenMenu();
    game::LocalizationController::GetInstance()->SetCurrentLanguage(game::Languages::Persian);
    GameCenter::GetInstance()->PostScores(-5);
    Press("SignIn");
    Frames(1);
    Press("Leaderboards");
    // What the text engine draws, left to right, of the row's text.
    const std::string drawn = engine::RtlFix::Fix(Shown("Rows/Row0/Score")->text);
    EXPECT_NE(drawn.find("-5"), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find("5-"), std::string::npos) << drawn;
    game::LocalizationController::GetInstance()->SetCurrentLanguage(game::Languages::English);
}

}  // namespace
