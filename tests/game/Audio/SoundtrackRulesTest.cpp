// The rules that move the soundtrack value, as a table from what happens in
// the game to the value written to "Transition_1"; the scene-start tables;
// the ambience's cross-fade; the two switches.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unistd.h>

#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/SilentBackend.h"
#include "engine/Core/Random.h"
#include "engine/EngineTestSupport.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Audio/AudioCutoffFilterWhenShown.h"
#include "game/Audio/AudioEmitter.h"
#include "game/Audio/BattleAudio.h"
#include "game/Audio/DayNightAudio.h"
#include "game/Audio/MainMenuMusic.h"
#include "game/Audio/SoundController.h"
#include "game/Audio/WorldMusic.h"
#include "game/World/DayNightController.h"

namespace {

using game::Building;
using game::DayPhase;
using game::Item;
using game::WorldMusic;

// Runs the soundtrack against a silent audio backend, so the tests read the values the music holds
// and no sound device is needed. The audio system is built in the initializer list, before the
// constructor body spawns the music that plays through it.
class SoundtrackTest : public enginetest::EngineTest {
protected:
    SoundtrackTest() : mAudio(std::make_unique<engine::SilentBackend>(), engine::AudioSystem::LoadDefinitions()) {
        // A fixed seed gives the same draws on each run. The victory test still accepts every
        // outcome of the day's pick, so it does not hang on this number.
        engine::Random::Seed(7);
        // A stopped clock of a 120-s day: its length times the music, its phases never fire.
        clock = &scene().CreateObject("Clock").AddComponent<game::DayNightController>();
        clock->SetEnabled(false);
        music = &WorldMusic::Spawn(scene());
    }
    // Counts 60 frames to the second and rounds to the nearest frame: 0.2 s is 12 frames. Without
    // the added half, a product such as 2.1 * 60 that lands just under 126 would be cut to 125,
    // and a check placed 0.1 s after a change would lose a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Reads the parameter back from the event itself, so a test can tell the value sent to the
    // audio from the field the music keeps.
    float Written() { return music->soundtrackEvent.GetParameter("Transition_1"); }

    engine::AudioSystem mAudio;
    game::DayNightController* clock = nullptr;
    WorldMusic* music = nullptr;
};

// One moment to check. The seconds count from the event, not from the step before, so the steps of
// a case must be in rising order.
struct Step {
    float after;     // seconds since the event
    float expected;  // transitionValueUpdate then
};

// The start value and the day flag are set first, then the event is called once and the steps are
// checked as time passes.
struct Case {
    const char* name;
    float start;
    bool isDay;
    std::function<void(WorldMusic&)> event;
    std::vector<Step> steps;
};

// All cases share one music object, so each must leave it at rest for the next.
TEST_F(SoundtrackTest, GameEventsMoveTheValue) {
    // An eighth of the 120-s day is 15 s: the day case holds 55 for 15 s, then fades until 30 s.
    // Halfway, at 22.5 s, a quarter of the way is left, so 50 + 5 * 0.25 = 51.25. The dramatic
    // fade has the same shape over 2 s: after 1 s it has covered three quarters of its 40, which
    // makes 85. Steps at 14.9 and 15.1, or 1.9 and 2.1, bracket the moment of a change.
    const std::vector<Case> cases = {
        {"day: the early night fade to 50 over an eighth of the day", 55, true,
         [](WorldMusic& m) { m.OnDayPhaseChange(DayPhase::Day); }, {{14.9f, 55}, {22.5f, 50 + 5 * 0.25f}, {30.1f, 50}}},
        {"day at exactly 115 drops to 5", 115, true, [](WorldMusic& m) { m.OnDayPhaseChange(DayPhase::Day); },
         {{14.9f, 115}, {15.1f, 5}}},
        {"Hearthglow built by day", 55, true, [](WorldMusic& m) { m.OnBuildingComplete(Building::Hearthglow); }, {{2.1f, 75}}},
        {"bridge built by night", 50, false, [](WorldMusic& m) { m.OnBuildingComplete(Building::WoodenBridge); }, {{2.1f, 40}}},
        {"a farm moves nothing", 55, true, [](WorldMusic& m) { m.OnBuildingComplete(Building::Farm); }, {{2.1f, 55}}},
        {"the cart discovered by day", 55, true, [](WorldMusic& m) { m.OnItemDiscovered(Item::Cart); }, {{2.1f, 75}}},
        {"the ship discovered by night", 50, false, [](WorldMusic& m) { m.OnItemDiscovered(Item::WoodenShip); }, {{2.1f, 40}}},
        {"a torch moves nothing", 50, false, [](WorldMusic& m) { m.OnItemDiscovered(Item::Torch); }, {{2.1f, 50}}},
        {"dramatic by day", 55, true, [](WorldMusic& m) { m.DramaticMusic(); }, {{1.0f, 55 + 40 * 0.75f}, {2.1f, 95}}},
        {"dramatic by night", 50, false, [](WorldMusic& m) { m.DramaticMusic(); }, {{2.1f, 30}}},
        {"more dramatic by day", 55, true, [](WorldMusic& m) { m.MoreDramticMusic(); }, {{2.1f, 105}}},
        {"more dramatic by night", 50, false, [](WorldMusic& m) { m.MoreDramticMusic(); }, {{2.1f, 20}}},
        {"a wolf battle starts", 50, false, [](WorldMusic& m) { m.BattleStart(140); }, {{0, 125}, {1.9f, 125}, {2.1f, 140}}},
        {"the night's battle lost", 140, false, [](WorldMusic& m) { m.BattleDefeat(); }, {{0, 167}, {3, 167}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        music->SetTransitionValue(c.start);
        music->isDay = c.isDay;
        c.event(*music);
        float elapsed = 0.0f;
        for (const Step& step : c.steps) {
            // Waits only for the time since the last step: 14.9, 22.5 and 30.1 become waits of
            // 14.9, 7.6 and 7.6 s. A step at 0 runs no frames, so it sees what the event set at
            // once.
            Seconds(step.after - elapsed);
            elapsed = step.after;
            EXPECT_NEAR(music->transitionValueUpdate, step.expected, 0.3f) << "after " << step.after << " s";
        }
        // Compared exactly, not nearly: the event must hold the very value of the field, even
        // after a fade.
        EXPECT_EQ(Written(), music->transitionValueUpdate) << "written to Transition_1 every frame";
        // A case is watched only for its listed seconds, so a routine may still be waiting when it
        // ends. Stopped here, it cannot write into the next case.
        music->StopAllRoutines();
        Seconds(31);  // let fades end before the next case
    }
}

TEST_F(SoundtrackTest, AVictoryReturnsToTheValueBeforeTheBattleThenToTheDay) {
    // A night: the early night transition sets the value to return to.
    music->SetTransitionValue(60);
    // This is the call that records the value to return to. The fade from 60 to 50 is over after
    // 30 s, so 31 s sees it finished.
    music->OnDayPhaseChange(DayPhase::Day);
    Seconds(31);
    EXPECT_FLOAT_EQ(music->transitionValueBeforeBattle, 50);
    music->BattleStart(150);
    Seconds(3);
    music->BattleVictory();
    // The victory runs in stages: 163 at once, 303 by 1.1 s, the value from before the battle by
    // 5.1 s, and the day by 6.1 s. The waits below add up to those times, so changing one shifts
    // every later check.
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 163);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 303);
    Seconds(4);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 50);
    Seconds(1);
    EXPECT_TRUE(music->isDay);
    const float day = music->transitionValueUpdate;
    EXPECT_TRUE(day == 115.0f || music->fading()) << "115 at once, or a fade towards 55 or 65; got " << day;
}

// No early night has run here, so no value was recorded to return to and the music goes to 0. The
// check at 5.1 s falls after that return and before the day's music would take over.
TEST_F(SoundtrackTest, AVictoryBeforeAnyEarlyNightGoesToSilence) {
    music->BattleStart(140);
    Seconds(2.5f);
    music->BattleVictory();
    Seconds(5.1f);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 0);
}

TEST_F(SoundtrackTest, TheWaveAnnouncementStartsTheBattleMusicLater) {
    auto& battle = scene().CreateObject("Battle").AddComponent<game::BattleAudio>();
    Frames(1);  // its first frame sets the village's value
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 55);
    // The announcement holds the music for 5 s, then starts a battle of 160, which first stays at
    // 125 for 2 s. Hence 55 at 4.9 s, 125 at 5.1 s and 160 at 7.2 s. The tribe's wait is 10 s, so
    // its 140 is looked for at 12.2 s.
    battle.PlaySpiderAnnouncementSound();
    Seconds(4.9f);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 55);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 125);
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 160);
    battle.PlayTribeAnnouncement();
    Seconds(9.9f);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 160);
    Seconds(2.3f);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 140);
}

TEST(SceneStartTest, TheMenuAndTheVillagePickTheirValueFromTheOneCarriedIn) {
    // With villageThenDay set, the village value is only passed through on the way to the day's
    // music.
    struct Row {
        float carried, menu, village;
        bool villageThenDay;
    };
    // Values are matched one by one, not by range: 196 and 197 both give 213 in the menu, but the
    // village answers 203 to the first and 55 to the second.
    const Row rows[] = {
        {0, 5, 55, false},      {5, 175, 55, false},    {55, 175, 55, false},   {115, 175, 55, false},
        {125, 5, 55, false},    {140, 196, 199, true},  {170, 196, 199, true},  {175, 5, 55, false},
        {180, 213, 203, true},  {196, 213, 203, true},  {197, 213, 55, false},  {207, 213, 203, true},
        {213, 5, 55, false},    {220, 253, 247, true},  {230, 253, 247, true},  {233, 5, 264, true},
        {237, 257, 264, true},  {245, 257, 264, true},  {253, 5, 55, false},    {257, 5, 55, false},
        {267, 5, 55, false},    {303, 5, 55, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.carried);
        EXPECT_FLOAT_EQ(game::MainMenuMusic::ValueOnEntering(row.carried), row.menu);
        const auto village = game::BattleAudio::ValueOnEntering(row.carried);
        EXPECT_FLOAT_EQ(village.first, row.village);
        EXPECT_EQ(village.thenDay, row.villageThenDay);
    }
}

TEST_F(SoundtrackTest, EnteringTheVillageFromABattleMenuPassesThroughTheReturnValue) {
    // Set before the battle audio is added, because that component picks the village's value from
    // this one on its first frame. The table's row for 196 gives 203, then the day.
    music->SetTransitionValue(196);
    scene().CreateObject("Battle").AddComponent<game::BattleAudio>();
    Frames(1);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 203);
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(music->transitionValueUpdate, 55);
}

// Both screens write the same parameter and nothing counts how many are shown, so hiding one
// clears the muffle while the other is still up.
TEST_F(SoundtrackTest, AnyShownScreenMuffleIsLiftedByHidingEither) {
    engine::GameObject& pause = scene().CreateObject("Pause");
    engine::GameObject& over = scene().CreateObject("GameOver");
    pause.AddComponent<game::AudioCutoffFilterWhenShown>();
    over.AddComponent<game::AudioCutoffFilterWhenShown>();
    EXPECT_FLOAT_EQ(music->soundtrackEvent.GetParameter("Cutoff_Filter"), 0.6f);
    over.SetActive(false);
    EXPECT_FLOAT_EQ(music->soundtrackEvent.GetParameter("Cutoff_Filter"), 0.0f);
}

TEST_F(SoundtrackTest, AnEmitterSoundsWhileShownAndFadesWithTheCameraDistance) {
    mAudio.SetListenerPosition({0.0f, 0.0f, 0.0f});
    auto& fire = game::AudioEmitter::AddTo(scene(), "Fire", "event:/Ambiance/Fire", 1.0f, 0.0f);
    Frames(1);
    const auto sounding = [&] {
        // An event with nothing sounding may be absent from the counts, and at() throws on a
        // missing key, so contains is asked first.
        const auto counts = mAudio.soundingCounts();
        return counts.contains("event:/Ambiance/Fire") ? counts.at("event:/Ambiance/Fire") : 0;
    };
    EXPECT_EQ(sounding(), 1);
    fire.gameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(sounding(), 0) << "hidden, it is silent";
    fire.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(sounding(), 1) << "shown again, it plays again";
    // A separate instance is moved instead of the emitter. Its volume at distance 1 is kept before
    // the move to 20, so both readings come from the same sound.
    engine::EventInstance near = mAudio.CreateInstance("event:/Ambiance/Fire");
    near.Set3DPosition({1.0f, 0.0f, 0.0f});
    near.Start();
    const float close = near.playingVolume();
    near.Set3DPosition({20.0f, 0.0f, 0.0f});
    EXPECT_GT(close, 0.0f);
    EXPECT_LT(near.playingVolume(), close * 0.5f) << "farther from the camera, quieter";
}

TEST(AmbienceTest, DayAndNightLevelsCrossFadeAndWeatherHoldsThemDown) {
    game::DayNightAudio ambience;
    ambience.isDay = false;
    // A level moves 0.001 a step, so 500 steps bring the night to 0.5. The next 700 would reach
    // 1.2 if nothing held it at 1.
    for (int i = 0; i < 500; ++i) ambience.StepLevels();
    EXPECT_NEAR(ambience.dayValue, 0.0f, 1e-4f);
    EXPECT_NEAR(ambience.nightValue, 0.5f, 1e-3f);
    for (int i = 0; i < 700; ++i) ambience.StepLevels();
    EXPECT_NEAR(ambience.nightValue, 1.0f, 1e-3f) << "rises to 1 and stays";

    ambience.isDay = true;
    ambience.SetRainVolumeNormalized(1.0f);
    // The night needs about 1000 steps to fall from 1 to 0; 1500 leave room to spare.
    for (int i = 0; i < 1500; ++i) ambience.StepLevels();
    EXPECT_LE(ambience.nightValue, 0.001f);
    EXPECT_LE(ambience.dayValue, 0.001f) << "with rain at 1 the day level stays at 0 even by day";

    // Rain lowers the day's target to 1 - 0.3 = 0.7, some 700 steps up from 0. The tolerance of
    // 0.002 allows for the level never resting on its target.
    ambience.SetRainVolumeNormalized(0.3f);
    for (int i = 0; i < 1000; ++i) ambience.StepLevels();
    const float settled = ambience.dayValue;
    EXPECT_NEAR(settled, 0.7f, 0.002f);
    ambience.StepLevels();
    EXPECT_NEAR(std::abs(ambience.dayValue - settled), 0.001f, 1e-4f) << "at its target the level steps to and fro";
}

// Gives each test process its own preferences folder, named by process id, so runs side by side do
// not share switches. The folder path is declared before the store that is opened in it.
class SwitchesTest : public enginetest::EngineTest {
protected:
    SwitchesTest()
        : mDir(std::filesystem::temp_directory_path() / ("hearthglow-switches-" + std::to_string(::getpid()))),
          mAudio(std::make_unique<engine::SilentBackend>(), engine::AudioSystem::LoadDefinitions()) {
        // Leftovers from an earlier run with the same id would pass for saved switches, and the
        // first start must find none.
        std::filesystem::remove_all(mDir);
        mStore = std::make_unique<engine::PreferenceStore>(mDir / "preferences.json");
    }
    ~SwitchesTest() override { std::filesystem::remove_all(mDir); }
    bool Muted(const char* bus) { return mAudio.GetBus(bus)->mute(); }

    std::filesystem::path mDir;
    engine::AudioSystem mAudio;
    std::unique_ptr<engine::PreferenceStore> mStore;
};

TEST_F(SwitchesTest, EachSwitchMutesExactlyItsBusesAndIsKept) {
    auto& controller = game::SoundController::Spawn(scene());
    Frames(1);
    EXPECT_TRUE(controller.isSoundOn());
    EXPECT_TRUE(controller.isMusicOn());
    // The default of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(mStore->GetInt("Sound", -1), 1) << "the first start writes both keys";
    EXPECT_EQ(mStore->GetInt("Music", -1), 1);

    controller.SetSoundStatus(false);
    for (const char* bus : {"bus:/Ambiance", "bus:/Build", "bus:/Human", "bus:/Monster", "bus:/UI"}) EXPECT_TRUE(Muted(bus)) << bus;
    EXPECT_FALSE(Muted("bus:/Music"));
    EXPECT_FALSE(Muted("bus:/"));
    controller.SetMusicStatus(false);
    // Sound comes back while music stays off, which shows that neither switch touches the other's
    // buses.
    controller.SetSoundStatus(true);
    EXPECT_TRUE(Muted("bus:/Music"));
    for (const char* bus : {"bus:/Ambiance", "bus:/Build", "bus:/Human", "bus:/Monster", "bus:/UI"}) EXPECT_FALSE(Muted(bus)) << bus;

    // Kept on disk: a new game start reads music off, sound on.
    engine::PreferenceStore reopened(mDir / "preferences.json");
    // A second store reads the file while the first is still open, so the switches must already be
    // on disk by now.
    EXPECT_EQ(reopened.GetInt("Music", -1), 0);
    EXPECT_EQ(reopened.GetInt("Sound", -1), 1);
    // Unmuted by hand, so that the mute seen at the end can only come from the new controller
    // applying the saved switch.
    mAudio.GetBus("bus:/Music")->SetMute(false);
    controller.gameObject().Destroy();
    Frames(1);
    auto& again = game::SoundController::Spawn(scene());
    Frames(1);
    EXPECT_FALSE(again.isMusicOn());
    EXPECT_TRUE(Muted("bus:/Music"));
}

}  // namespace
