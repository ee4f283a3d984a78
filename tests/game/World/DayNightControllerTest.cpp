#include "game/World/DayNightController.h"

#include "engine/Render/GradientRenderer.h"
#include "engine/Render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "game/World/SaveDocument.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

class DayNightControllerTest : public worldtest::WorldTest {
protected:
    DayNightControllerTest() {
        AddReceivers();
        mClock = &Add<DayNightController>("Clock");
        mSubscription = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) {
            mPhases.push_back(phase);
            // What a subscriber sees: the music has heard, the slot is written.
            mMusicHeardFirst = mMusicHeardFirst && !music->phases.empty() && music->phases.back() == phase;
            if (phase == DayPhase::Dawn) mStoredDayAtDawn.push_back(StoredGameDays());
        });
    }

    DayNightController& clock() { return *mClock; }
    void Step(float seconds) { mEngine.Frame(seconds); }
    int StoredGameDays() {
        const std::optional<SaveData> stored = SaveDocument::Parse(store().GetString("SaveSlot1"), "SaveSlot1");
        return stored ? stored->gameDays : -1;
    }
    // Puts the clock at a time and phase once its first frame has fixed the phase times.
    void Place(float time, DayPhase phase) {
        clock().currentCycleTime = time;
        clock().currentPhase = phase;
    }

    DayNightController* mClock = nullptr;
    engine::Subscription mSubscription;
    std::vector<DayPhase> mPhases;
    std::vector<int> mStoredDayAtDawn;
    bool mMusicHeardFirst = true;
};

TEST_F(DayNightControllerTest, AVillageEntersDawnOnItsSecondFrameAndSavesTheDayThatEnded) {
    const SaveData& slot = NewGame();
    Frames(1);
    EXPECT_TRUE(mPhases.empty());
    EXPECT_FALSE(store().HasKey("SaveSlot1"));
    Frames(1);
    ASSERT_EQ(mPhases, std::vector<DayPhase>{DayPhase::Dawn});
    EXPECT_EQ(mStoredDayAtDawn, std::vector<int>{0});
    EXPECT_EQ(slot.gameDays, 1);
    EXPECT_TRUE(mMusicHeardFirst);
    EXPECT_EQ(games->scores, std::vector<long>{0});
    const std::vector<nlohmann::json> newDay = Events("newDay");
    ASSERT_EQ(newDay.size(), 1u);
    EXPECT_EQ(newDay[0]["dayNumber"], 0);

    // The stored document is exactly the new slot, saved with the day that ended.
    SaveData expected = SaveData::NewSlot(false, worldtest::kFixedTime);
    EXPECT_EQ(store().GetString("SaveSlot1"), SaveDocument::Serialize(expected));
}

TEST_F(DayNightControllerTest, TheNextDawnComesADayLaterAndTheSecondDayIsReportedOnce) {
    NewGame();
    Frames(2);
    auto framesToNextDawn = [&] {
        const auto dawns = std::count(mPhases.begin(), mPhases.end(), DayPhase::Dawn);
        int frames = 0;
        while (std::count(mPhases.begin(), mPhases.end(), DayPhase::Dawn) == dawns && frames < 10000) {
            Step(enginetest::kFrame);
            ++frames;
        }
        return frames;
    };
    // 120 s of frames, give or take the one frame that float time may shift the wrap by.
    EXPECT_NEAR(framesToNextDawn(), 120 * 60, 1);
    EXPECT_EQ(mPhases, (std::vector<DayPhase>{DayPhase::Dawn, DayPhase::Day, DayPhase::Dusk, DayPhase::Night,
                                              DayPhase::Dawn}));
    EXPECT_EQ(mStoredDayAtDawn, (std::vector<int>{0, 1}));
    ASSERT_EQ(games->achievements.size(), 1u);
    EXPECT_EQ(games->achievements[0].id, "reachSecondDay");
    EXPECT_EQ(games->achievements[0].value, 100.0);
    EXPECT_EQ(games->achievements[0].steps, 1);
    EXPECT_EQ(games->scores, (std::vector<long>{0, -1}));

    EXPECT_NEAR(framesToNextDawn(), 120 * 60, 1);
    EXPECT_EQ(SaveLoadUtility::CurrentSaveSlot()->gameDays, 3);
    EXPECT_EQ(games->achievements.size(), 1u);
}

// Each boundary is crossed only once the time is strictly past it.
TEST_F(DayNightControllerTest, APhaseChangesOnlyWhenTheTimeIsStrictlyPastItsStart) {
    NewGame();
    Frames(1);
    struct Case {
        DayPhase from;
        float boundary;
        DayPhase to;
    };
    const Case cases[] = {
        {DayPhase::Dawn, 30.0f, DayPhase::Day},
        {DayPhase::Day, 60.0f, DayPhase::Dusk},
        {DayPhase::Dusk, 90.0f, DayPhase::Night},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.to));
        Place(c.boundary, c.from);
        Step(0.001f);
        EXPECT_EQ(clock().GetCurrentDayPhase(), c.from);
        Step(0.001f);
        EXPECT_EQ(clock().GetCurrentDayPhase(), c.to);
    }
    // Night turns to Dawn only strictly after 0 and strictly before a quarter day.
    Place(0.0f, DayPhase::Night);
    clock().dayCycleLength = 120.0f;
    Step(0.0f);
    EXPECT_EQ(clock().GetCurrentDayPhase(), DayPhase::Night);
}

TEST_F(DayNightControllerTest, ALongFrameChangesThePhaseOnceAndTheRestFollowFrameByFrame) {
    NewGame();
    Frames(1);
    mPhases.clear();
    Place(95.0f, DayPhase::Dawn);
    Step(0.01f);
    EXPECT_EQ(mPhases, std::vector<DayPhase>{DayPhase::Day});
    Step(0.01f);
    Step(0.01f);
    EXPECT_EQ(mPhases, (std::vector<DayPhase>{DayPhase::Day, DayPhase::Dusk, DayPhase::Night}));

    // A jump past the quarter day while in Night waits for the wrap to enter Dawn.
    mPhases.clear();
    Place(0.0f, DayPhase::Night);
    Step(50.0f);  // tested at 0, advances to 50
    Step(50.0f);  // tested at 50: not before a quarter day; advances to 100
    EXPECT_TRUE(mPhases.empty());
    Step(50.0f);  // tested at 100; wraps to 30
    Step(1.0f);   // tested at 30: not strictly before 30
    EXPECT_TRUE(mPhases.empty());
    Place(29.0f, DayPhase::Night);
    Step(1.0f);
    EXPECT_EQ(mPhases, std::vector<DayPhase>{DayPhase::Dawn});
}

TEST_F(DayNightControllerTest, TheSkyFadesToTheNextPhaseAndTheLightBlendsWithinThePhase) {
    clock().dawnLightColor = {1.0f, 0.5f, 0.0f, 1.0f};
    clock().dayLightColor = {1.0f, 1.0f, 1.0f, 1.0f};
    clock().dayTopColor = {0.2f, 0.4f, 0.8f, 1.0f};
    clock().dayGradientMiddle = 0.7f;
    auto& sky = scene().CreateObject("Sky").AddComponent<engine::GradientRenderer>();
    auto& water = scene().CreateObject("Water").AddComponent<engine::GradientRenderer>();
    clock().skyRenderer = &sky;
    clock().waterRenderer = &water;
    sky.material.SetColor("_ColorTop", {0.0f, 0.0f, 0.0f, 1.0f});
    water.material.SetFloat("_Middle", 0.3f);
    engine::GameObject& sun = scene().CreateObject("Sun");
    clock().objectToRotate = &sun;
    NewGame();
    Frames(2);  // Dawn entered: the fades towards day begin
    for (int i = 0; i < 15 * 60; ++i) Step(enginetest::kFrame);
    // Half a quarter day in: the eased fade is half way, the light half blended.
    EXPECT_NEAR(sky.material.GetColor("_ColorTop").b, 0.4f, 0.02f);
    EXPECT_NEAR(water.material.GetFloat("_Middle"), 0.5f, 0.01f);
    EXPECT_NEAR(clock().ambientLight.g, 0.75f, 0.01f);
    for (int i = 0; i < 15 * 60 + 1; ++i) Step(enginetest::kFrame);
    EXPECT_EQ(sky.material.GetColor("_ColorTop"), clock().dayTopColor);
    EXPECT_FLOAT_EQ(water.material.GetFloat("_Middle"), 0.7f);
    EXPECT_EQ(engine::RenderSettings::ambientLight(), clock().ambientLight);
    // One full turn a day, clockwise.
    const float elapsed = (2 + 15 * 60 + 15 * 60 + 1) * enginetest::kFrame;
    EXPECT_NEAR(sun.transform().localRotation, -elapsed / 120.0f * 360.0f, 0.01f);
}

TEST_F(DayNightControllerTest, WithoutAGameTheClockStillRunsAndSavesNothing) {
    Frames(2);
    EXPECT_EQ(mPhases, std::vector<DayPhase>{DayPhase::Dawn});
    EXPECT_FALSE(store().HasKey("SaveSlot1"));
    EXPECT_TRUE(Events("newDay").empty());
}

}  // namespace
}  // namespace game
