#include "app/Console/Console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ConsoleTestSupport.h"
#include "app/GameRuntime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Services/LocalGamesService.h"

namespace app {
namespace {

class ConsoleTest : public apptest::ConsoleFixture {
protected:
    ConsoleTest() : ConsoleFixture("console") {}
    void SetUp() override {
        ConsoleFixture::SetUp();
        Start();
    }
};

TEST_F(ConsoleTest, BadInputFailsWithAMessageAndTheConsoleGoesOn) {
    struct Case {
        const char* line;
        const char* mentions;
    };
    const Case cases[] = {
        {"not json", "not JSON"},
        {"", "not JSON"},
        {"[1,2]", "object"},
        {R"({"n":5})", "\"cmd\""},
        {R"({"cmd":7})", "\"cmd\""},
        {R"({"cmd":"fly"})", "unknown command \"fly\""},
        {R"({"cmd":"frames"})", "missing field \"n\""},
        {R"({"cmd":"frames","n":"5"})", "\"n\" must be an integer"},
        {R"({"cmd":"frames","n":1.5})", "\"n\" must be an integer"},
        {R"({"cmd":"frames","n":-1})", "negative"},
        {R"({"cmd":"advance","seconds":-2})", "negative"},
        {R"({"cmd":"until","max_seconds":1})", "missing condition"},
        {R"({"cmd":"until","scene":"Nowhere"})", "no scene named \"Nowhere\""},
        {R"({"cmd":"load_scene","name":"Nowhere"})", "no scene named \"Nowhere\""},
        {R"({"cmd":"set_pref","key":"A"})", "exactly one"},
        {R"({"cmd":"set_pref","key":"A","int":1,"string":"x"})", "exactly one"},
        {R"({"cmd":"delete_pref"})", "missing field \"key\""},
        // Numbers are checked as written, before any conversion.
        {R"({"cmd":"advance","seconds":1e18})", "\"seconds\" must be a number from 0 to"},
        {R"({"cmd":"advance","seconds":1e300})", "not 1e+300"},
        {R"({"cmd":"until","scene":"MainMenu","max_seconds":1e300})", "\"max_seconds\" must be a number from 0 to"},
        {R"({"cmd":"frames","n":1e20})", "\"n\" must be an integer from 0 to 10000000, not 1e+20"},
        {R"({"cmd":"frames","n":18446744073709551615})", "from 0 to 10000000"},
        {R"({"cmd":"frames","n":-9223372036854775808})", "negative"},
        {R"({"cmd":"frames","n":2.5})", "not a fraction (2.5)"},
        {R"({"cmd":"set_pref","key":"A","int":3000000000})", "from -2147483648 to 2147483647"},
        {R"({"cmd":"screenshot","path":"a.png","width":1e10})", "\"width\""},
        {R"({"cmd":"axis","name":"MoveCamera","value":1e300})", "\"value\""},
        {R"({"cmd":"pointer","action":"down","x":1e300,"y":0})", "\"x\" must be a number from"},
    };
    for (const Case& c : cases) {
        const nlohmann::json answer = Send(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_NE(answer.value("error", "").find(c.mentions), std::string::npos)
            << c.line << " answered " << answer.dump();
    }
    // A failed command changed nothing: no frame ran, the console still answers.
    EXPECT_EQ(Send(R"({"cmd":"state"})")["time"]["frame"], 0);
    EXPECT_EQ(Send(R"({"cmd":"frames","n":1})")["ok"], true);
}

TEST_F(ConsoleTest, BootGoesToTheMainMenuAndTimeFollowsTheFrames) {
    EXPECT_EQ(Send(R"({"cmd":"scene"})")["scene"], "Boot");
    const nlohmann::json until = Send(R"({"cmd":"until","scene":"MainMenu","max_seconds":5})");
    EXPECT_EQ(until["met"], true);
    EXPECT_EQ(Send(R"({"cmd":"scene"})")["scene"], "MainMenu");

    const nlohmann::json advanced = Send(R"({"cmd":"advance","seconds":1.0})");
    EXPECT_EQ(advanced["frames"], 60);
    const nlohmann::json state = Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["scene"], "MainMenu");
    // MainMenu was built at the end of frame 1 and counts as reached once it
    // has run its first frame.
    EXPECT_NEAR(until["seconds"].get<double>(), 2.0 / 60.0, 1e-6);
    // The 2 frames that until took and the 60 of advance make 62.
    EXPECT_EQ(state["time"]["frame"], 62);
    EXPECT_NEAR(state["time"]["unscaled"].get<double>(), 62.0 / 60.0, 1e-4);
    EXPECT_TRUE(state.contains("slot"));
}

// A scene asked for while the game is still starting opens once start-up has
// handed over, and stays open: the start-up's own switch does not undo it.
TEST_F(ConsoleTest, AGameAskedForOnTheFirstLineOpensAndStays) {
    const char* firsts[] = {R"({"cmd":"new_game","slot":"SaveSlot1"})", R"({"cmd":"load_scene","name":"world"})"};
    for (const char* first : firsts) {
        TearDown();
        SetUp();
        const nlohmann::json answer = Send(first);
        EXPECT_EQ(answer["ok"], true) << first << " answered " << answer.dump();
        EXPECT_EQ(answer["scene"], "world") << first;
        Send(R"({"cmd":"frames","n":10})");
        EXPECT_EQ(Send(R"({"cmd":"scene"})")["scene"], "world") << first;
    }
}

// Once a scene-opening command answers, the scene has started as a player
// first sees it: its panels are set up and answer the very next line.
TEST_F(ConsoleTest, TheVillageAnswersTheLineRightAfterItOpens) {
    const char* openers[] = {R"({"cmd":"new_game","slot":"SaveSlot1"})", R"({"cmd":"continue","slot":"SaveSlot1"})",
                             R"({"cmd":"load_scene","name":"world"})"};
    ASSERT_EQ(Send(openers[0])["ok"], true);
    Send(R"({"cmd":"frames","n":5})");  // the first dawn stores the slot to continue
    for (const char* opener : openers) {
        ASSERT_EQ(Send(opener)["ok"], true) << opener;
        const nlohmann::json task = Send(R"({"cmd":"task","task":"GatherWood"})");
        EXPECT_EQ(task["ok"], true) << opener << " then " << task.dump();
        ASSERT_EQ(Send(opener)["ok"], true) << opener;
        const nlohmann::json press = Send(R"({"cmd":"press","path":"Tasks/GatherWood"})");
        EXPECT_EQ(press["ok"], true) << opener << " then " << press.dump();
    }
}

// The console presses a task only when the panel offers it to a player.
TEST_F(ConsoleTest, ATaskThePanelDoesNotOfferIsRefused) {
    ASSERT_EQ(Send(R"({"cmd":"new_game","slot":"SaveSlot1"})")["ok"], true);
    Send(R"({"cmd":"frames","n":5})");
    const nlohmann::json path = Send(R"({"cmd":"task","task":"ClearPath"})");
    EXPECT_EQ(path["ok"], false);
    EXPECT_NE(path.value("error", "").find("does not offer ClearPath"), std::string::npos) << path.dump();
    const nlohmann::json dead = Send(R"({"cmd":"command","state":"Dead"})");
    EXPECT_NE(dead.value("error", "").find("no task orders Dead"), std::string::npos) << dead.dump();
    EXPECT_EQ(Send(R"({"cmd":"command","state":"ClearPath"})")["ok"], false);
    EXPECT_EQ(Send(R"({"cmd":"task","task":"GatherWood"})")["ok"], true);
    ASSERT_EQ(Send(R"({"cmd":"damage","damage":100000})")["alive"], false);
    Send(R"({"cmd":"frames","n":2})");
    EXPECT_EQ(Send(R"({"cmd":"task","task":"GatherWood"})")["ok"], false);
}

// The build and crafting orders obey their panels: no second building while
// one goes up (it was answered ok and never built), no second cart while one
// is being made (three orders once cost 30 wood for one cart).
TEST_F(ConsoleTest, BuildAndCraftOrdersObeyTheirPanels) {
    ASSERT_EQ(Send(R"({"cmd":"new_game","slot":"SaveSlot1"})")["ok"], true);
    Send(R"({"cmd":"add_resource","resource":"Wood","quantity":100})");
    ASSERT_EQ(Send(R"({"cmd":"build","building":"Hearthglow"})")["ok"], true);
    Send(R"({"cmd":"advance","seconds":4})");
    ASSERT_EQ(Send(R"({"cmd":"build","building":"Workshop"})")["ok"], true);
    const nlohmann::json farm = Send(R"({"cmd":"build","building":"Farm"})");
    EXPECT_EQ(farm["ok"], false);
    EXPECT_NE(farm.value("error", "").find("is building Workshop"), std::string::npos) << farm.dump();
    Send(R"({"cmd":"advance","seconds":4})");
    // The crafting tab opens to the player at the first dusk.
    EXPECT_NE(Send(R"({"cmd":"craft","item":"Cart"})").value("error", "").find("crafting tab"), std::string::npos);
    ASSERT_EQ(Send(R"({"cmd":"until","phase":"Dusk","max_seconds":300})")["met"], true);
    const auto wood = [&] { return Send(R"({"cmd":"state"})")["resources"]["Wood"].get<int>(); };
    const int before = wood();
    EXPECT_EQ(Send(R"({"cmd":"craft","item":"Cart"})")["ok"], true);
    for (int again = 0; again < 2; ++again) {
        const nlohmann::json cart = Send(R"({"cmd":"craft","item":"Cart"})");
        EXPECT_EQ(cart["ok"], false);
        EXPECT_NE(cart.value("error", "").find("one is being made"), std::string::npos) << cart.dump();
    }
    EXPECT_EQ(before - wood(), 10);
    Send(R"({"cmd":"advance","seconds":7})");
    const nlohmann::json state = Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["items"]["Cart"], 1);
    // The farm can be ordered once the workshop stands.
    EXPECT_EQ(Send(R"({"cmd":"build","building":"Farm"})")["ok"], true);
}

// A refusal quotes only the start of what it refuses and never walks a deep
// value: a 100,000-deep worker once overflowed the stack building the message.
TEST_F(ConsoleTest, HostileValuesAreRefusedInAShortMessage) {
    ASSERT_EQ(Send(R"({"cmd":"new_game","slot":"SaveSlot1"})")["ok"], true);
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string longName(100000, 'x');
    struct Case {
        std::string line;
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"cmd":"damage","damage":1,"worker":)" + deep + "}", "deeper than 32 levels"},
        {R"({"cmd":"damage","damage":1,"worker":{"a":)" + deep + "}}", "deeper than 32 levels"},
        {R"({"cmd":"damage","damage":1,"worker":")" + longName + R"("})", "(100000 bytes)"},
        {R"({"cmd":"damage","damage":1,"worker":[1,2,3]})", "not an array of 3 values"},
        {R"({"cmd":")" + longName + R"("})", "unknown command \"xxxx"},
        {R"({"cmd":"build","building":")" + longName + R"("})", "(100000 bytes)"},
        {R"({"cmd":"key","key":")" + longName + R"(","action":"tap"})", "(100000 bytes)"},
        {R"({"cmd":"load_scene","name":")" + longName + R"("})", "(100000 bytes)"},
        // A string may hold brackets: only structure counts as depth.
        {R"({"cmd":"load_scene","name":")" + deep + R"("})", "no scene named"},
    };
    for (const Case& c : cases) {
        const nlohmann::json answer = Send(c.line);
        const std::string error = answer.value("error", "");
        EXPECT_EQ(answer["ok"], false) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error.substr(0, 200);
        EXPECT_LT(error.size(), 400u) << c.mentions;
    }
    EXPECT_EQ(Send(R"({"cmd":"scene"})")["scene"], "world");
}

TEST_F(ConsoleTest, UntilGivesUpAfterMaxSeconds) {
    Send(R"({"cmd":"until","scene":"MainMenu","max_seconds":1})");
    // The menu stays up, so the condition is not met and the limit ends the wait: 0.5 seconds are
    // 30 frames of 1/60.
    const nlohmann::json answer = Send(R"({"cmd":"until","scene":"Boot","max_seconds":0.5})");
    EXPECT_EQ(answer["met"], false);
    EXPECT_NEAR(answer["seconds"].get<double>(), 0.5, 1e-4);
}

// A screenshot lands inside the data folder and nowhere else: not above it,
// not over the store, not through a link planted there, not at a size that
// would take gigabytes to draw. Relative paths are read from the data folder.
TEST_F(ConsoleTest, ScreenshotsStayInsideTheDataFolder) {
    Send(R"({"cmd":"until","scene":"MainMenu","max_seconds":5})");
    const std::filesystem::path outside = mDataDir.parent_path() / ("outside-" + std::to_string(::getpid()) + ".png");
    std::filesystem::create_symlink(outside, mDataDir / "planted.png");
    struct Case {
        std::string line;
        bool ok;
    };
    const Case cases[] = {
        {R"({"cmd":"screenshot","path":"shots/menu.png","width":64,"height":36})", true},
        {R"({"cmd":"screenshot","path":"../escape.png","width":64,"height":36})", false},
        {R"({"cmd":"screenshot","path":")" + outside.string() + R"(","width":64,"height":36})", false},
        // The link is replaced by the picture, never written through.
        {R"({"cmd":"screenshot","path":"planted.png","width":64,"height":36})", true},
        {R"({"cmd":"screenshot","path":"preferences.json","width":64,"height":36})", false},
        {R"({"cmd":"screenshot","path":"huge.png","width":8192,"height":8192})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const nlohmann::json answer = Send(c.line);
        EXPECT_EQ(answer["ok"], c.ok) << answer.dump();
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(mDataDir / "shots" / "menu.png"));
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(mDataDir / "planted.png")));
    EXPECT_FALSE(std::filesystem::exists(mDataDir.parent_path() / "escape.png"));
    EXPECT_FALSE(std::filesystem::exists(mDataDir / "huge.png"));
}

TEST_F(ConsoleTest, PreferencesAreWrittenThroughToTheStoreFile) {
    EXPECT_EQ(Send(R"({"cmd":"set_pref","key":"Gamepad","int":1})")["ok"], true);
    // The text is itself broken JSON and must come back letter for letter, as a plain string.
    EXPECT_EQ(Send(R"({"cmd":"set_pref","key":"SaveSlot1","string":"{not json"})")["ok"], true);
    nlohmann::json prefs = Send(R"({"cmd":"prefs"})")["prefs"];
    EXPECT_EQ(prefs["Gamepad"], 1);
    EXPECT_EQ(prefs["SaveSlot1"], "{not json");

    // A second store opens the same file while the runtime is still alive, so the value must
    // already be on disk and not just in memory.
    engine::PreferenceStore reread(mDataDir / "preferences.json");
    EXPECT_EQ(reread.GetString("SaveSlot1"), "{not json");

    EXPECT_EQ(Send(R"({"cmd":"delete_pref","key":"Gamepad"})")["existed"], true);
    EXPECT_EQ(Send(R"({"cmd":"delete_pref","key":"Gamepad"})")["existed"], false);
    EXPECT_FALSE(Send(R"({"cmd":"prefs"})")["prefs"].contains("Gamepad"));
}

TEST_F(ConsoleTest, QuitEndsTheRunAndLaterLinesAreNotRead) {
    // A third answer in the output would show that the line after quit was read. The comparison is
    // on raw text, so field order and line ends count too.
    std::istringstream in("{\"cmd\":\"frames\",\"n\":1}\n{\"cmd\":\"quit\"}\n{\"cmd\":\"frames\",\"n\":1}\n");
    std::ostringstream out;
    EXPECT_EQ(mConsole->Run(in, out), 0);
    EXPECT_EQ(out.str(), "{\"ok\":true,\"frame\":1}\n{\"ok\":true}\n");
}

// The snapshot's render: nothing before a headless run draws; after a
// screenshot, the off-screen software backend and what its frame cost.
TEST_F(ConsoleTest, TheSnapshotTellsTheBackendAndWhatTheLastFrameCost) {
    Send(R"({"cmd":"until","scene":"MainMenu","max_seconds":5})");
    EXPECT_TRUE(Send(R"({"cmd":"state"})")["render"].is_null());
    const std::string shot = (mDataDir / "menu.png").string();
    ASSERT_EQ(Send(R"({"cmd":"screenshot","path":")" + shot + R"(","width":320,"height":180})")["ok"], true);
    const nlohmann::json render = Send(R"({"cmd":"state"})")["render"];
    EXPECT_EQ(render["backend"], "software");
    EXPECT_GT(render["drawCalls"].get<int>(), 10);
    EXPECT_GT(render["textureSwitches"].get<int>(), 0);
    EXPECT_LE(render["textureSwitches"].get<int>(), render["drawCalls"].get<int>());
}

// The snapshot's games service: every catalogue achievement with its
// progress and steps, and the service's sign-in, both following the service.
TEST_F(ConsoleTest, TheSnapshotFollowsTheGamesServiceProgressAndSignIn) {
    Send(R"({"cmd":"until","scene":"MainMenu","max_seconds":5})");
    game::LocalGamesService& service = game::LocalGamesService::Get();
    service.SignOut();
    nlohmann::json state = Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["signedIn"], false);
    EXPECT_EQ(state["achievementProgress"].size(), 12u);
    EXPECT_EQ(state["achievementProgress"]["loseWorker"], (nlohmann::json{{"earned", false}, {"progress", 0.0}, {"steps", 0}, {"date", nullptr}}));

    service.Authenticate({});
    service.IncrementAchievement("loseWorker", 1, {});
    service.IncrementAchievement("loseWorker", 2, {});
    service.ReportProgress("killSpider", 40.0, {});
    state = Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["signedIn"], true);
    struct Case {
        const char* id;
        bool earned;
        double progress;
        int steps;
    };
    for (const Case& c : {Case{"loseWorker", true, 0.0, 3}, Case{"killSpider", false, 40.0, 0},
                          Case{"clearDungeon", false, 0.0, 0}}) {
        SCOPED_TRACE(c.id);
        const nlohmann::json& entry = state["achievementProgress"][c.id];
        EXPECT_EQ(entry["earned"], c.earned);
        EXPECT_DOUBLE_EQ(entry["progress"].get<double>(), c.progress);
        EXPECT_EQ(entry["steps"], c.steps);
        EXPECT_EQ(entry["date"], c.earned ? nlohmann::json(game::LocalGamesService::Today()) : nlohmann::json());
    }
    // The earned identifiers agree with the progress.
    EXPECT_EQ(state["achievements"], (nlohmann::json{"loseWorker"}));
}

// The leaderboard's scores keep their plain list for older readers, and the
// entries beside it tell the day each was made on (the slot's counted days
// plus one, as the board shows it), its date and its save slot; an older
// file's bare score knows none of them.
TEST_F(ConsoleTest, TheLeaderboardTellsTheDayAndDateOfEachScore) {
    Send(R"({"cmd":"until","scene":"MainMenu","max_seconds":5})");
    std::filesystem::path file = game::LocalGamesService::FileBeside(engine::PreferenceStore::Get().path());
    std::ofstream(file) << R"({"leaderboards": {"scoreLeaderboard": [4]}})";
    game::LocalGamesService::Forget();
    game::LocalGamesService::Get().ReportScore(9, "scoreLeaderboard", {}, 2, 3);
    const nlohmann::json state = Send(R"({"cmd":"state"})");
    EXPECT_EQ(state["leaderboard"], (nlohmann::json{9, 4}));
    const std::string today = game::LocalGamesService::Today();
    EXPECT_EQ(state["leaderboardEntries"], (nlohmann::json{{{"score", 9}, {"day", 3}, {"date", today}, {"slot", "SaveSlot3"}},
                                                            {{"score", 4}, {"day", nullptr}, {"date", nullptr}, {"slot", nullptr}}}));
}

}  // namespace
}  // namespace app
