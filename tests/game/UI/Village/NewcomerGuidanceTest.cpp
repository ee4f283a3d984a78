#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Storage/PreferenceStore.h"
#include "engine/UI/UIImage.h"
#include "game/Characters/WorkerManager.h"
#include "game/Characters/PlayerStateManager.h"
#include "game/UI/Village/FirstDayHints.h"
#include "game/UI/Village/LowHealthWarning.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/UI/Village/NightWarning.h"
#include "game/UI/Village/ShowDayClock.h"
#include "game/UI/Village/VillageHudTestSupport.h"
#include "game/World/BuildingClick.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DayNightController.h"

namespace game {
namespace {

// A clock of 120 s, 30 s a phase: dusk at 60, the next dawn at 120.
TEST(ShowDayClock, CountsDownToDuskByDayAndToDawnByNight) {
    struct Case {
        DayPhase phase;
        float t;
        bool toDusk;
        float seconds;
    };
    const std::vector<Case> cases = {
        {DayPhase::Dawn, 0.5f, true, 59.5f},  {DayPhase::Day, 45.0f, true, 15.0f},
        {DayPhase::Day, 60.0f, true, 0.0f},   {DayPhase::Dusk, 61.0f, false, 59.0f},
        {DayPhase::Night, 119.0f, false, 1.0f},
        // The loop has wrapped but the phases change a frame later.
        {DayPhase::Night, 0.01f, false, 0.0f}, {DayPhase::Dawn, 119.99f, true, 60.01f},
    };
    for (const Case& c : cases) {
        const ShowDayClock::Reading reading = ShowDayClock::Read(c.phase, c.t, 30.0f, 120.0f);
        EXPECT_EQ(reading.toDusk, c.toDusk) << c.t;
        EXPECT_NEAR(reading.seconds, c.seconds, 1e-3f) << c.t;
    }
}

class GuidanceTest : public hudtest::VillageHudTest {
protected:
    // Every message shown or waiting since the test began, in order.
    std::vector<MessageNames> Said() {
        MessagesUI* messages = MessagesUI::GetInstance();
        if (const auto current = messages->CurrentMessage(); current && (mSaid.empty() || mSaid.back() != *current)) {
            mSaid.push_back(*current);
        }
        std::vector<MessageNames> all = mSaid;
        all.insert(all.end(), messages->messageQueue.begin(), messages->messageQueue.end());
        return all;
    }
    bool WasSaid(MessageNames message) {
        const std::vector<MessageNames> said = Said();
        return std::find(said.begin(), said.end(), message) != said.end();
    }
    // Runs frames, noting what the message line shows.
    void Watch(float seconds) {
        for (float t = 0.0f; t < seconds; t += hudtest::kFrame) {
            Frames(1);
            Said();
        }
    }
    static DayNightController& Clock() { return *DayNightController::GetInstance(); }

    std::vector<MessageNames> mSaid;
};

// The first days warn before dusk; later days do not. Food short of what
// the villagers eat tonight is said on any day.
TEST_F(GuidanceTest, NightIsAnnouncedOnTheFirstDaysAndShortFoodAnyDay) {
    EnterVillage();
    ASSERT_EQ(Clock().GetCurrentDayPhase(), DayPhase::Dawn);
    Clock().currentCycleTime = 40.0f;  // the day, 20 s before dusk
    Watch(2.0f);
    EXPECT_FALSE(WasSaid(MessageNames::NightIsComing)) << "too early";
    Clock().currentCycleTime = 46.0f;
    Watch(1.0f);
    EXPECT_TRUE(WasSaid(MessageNames::NightIsComing));
    EXPECT_FALSE(WasSaid(MessageNames::FoodWillNotLastTheNight)) << "no villager to feed";

    // A later day, two villagers a little hungry (two each tonight), a
    // farmer well fed (one), and three food in store.
    mSaid.clear();
    MessagesUI::GetInstance()->messageQueue.clear();
    SaveLoadUtility::CurrentSaveSlot()->gameDays = 6;
    WorkerManager* workers = WorkerManager::GetInstance();
    workers->SpawnLoadedWorker({.mName = "Aldo", .mHunger = Hunger::LittleHungry});
    workers->SpawnLoadedWorker({.mName = "Bea", .mHunger = Hunger::LittleHungry});
    workers->SpawnLoadedWorker({.mName = "Cid", .mJob = Job::Farmer});
    ASSERT_EQ(NightWarning::FoodNeededTonight(), 5);
    ResourceManager::GetInstance()->RemoveResource(Resource::Food, Stock(Resource::Food), {});
    Give(Resource::Food, 3);
    Clock().currentCycleTime = 46.0f;
    Watch(1.0f);
    EXPECT_FALSE(WasSaid(MessageNames::NightIsComing)) << "a seasoned player needs no telling";
    EXPECT_TRUE(WasSaid(MessageNames::FoodWillNotLastTheNight));
}

// The first hint comes on a new game's first day, and is skipped for a
// player who already gathered wood; switched off, no hint comes.
TEST_F(GuidanceTest, FirstDayHintsComeInOrderAndAreSkippedWhenDone) {
    EnterVillage();
    Watch(4.0f);
    EXPECT_TRUE(WasSaid(MessageNames::HintGatherWood));
    FirstDayHints* hints = screens->gameObject().GetComponent<FirstDayHints>();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->shown(FirstDayHints::Step::GatherWood));
    EXPECT_FALSE(hints->shown(FirstDayHints::Step::WandererComes)) << "its step has not come";

    FirstDayHints::SetEnabled(false);
    EnterVillage();
    mSaid.clear();
    Watch(4.0f);
    EXPECT_FALSE(WasSaid(MessageNames::HintGatherWood));
    FirstDayHints::SetEnabled(true);

    EnterVillage();
    mSaid.clear();
    Give(Resource::Wood, 3);
    Watch(4.0f);
    EXPECT_FALSE(WasSaid(MessageNames::HintGatherWood)) << "the wood is already in";
}

// The steps take longer than the first day (three wood, and the wanderer
// comes only to a lit fire), so a new game goes on telling them after its
// first dawn; a game continued from the store (the menu and a continue read
// the slots back) tells none, though it is still on its first day.
TEST_F(GuidanceTest, HintsFollowANewGamePastItsFirstDayButNotAContinuedOne) {
    EnterVillage();
    Watch(4.0f);
    ASSERT_TRUE(WasSaid(MessageNames::HintGatherWood));
    MessagesUI::GetInstance()->messageQueue.clear();
    SaveLoadUtility::CurrentSaveSlot()->gameDays = 2;
    Give(Resource::Wood, 3);
    Watch(12.0f);
    EXPECT_TRUE(WasSaid(MessageNames::HintLightHearthglow)) << "the second day of a new game";

    saves().LoadAllSlots();
    ASSERT_NE(SaveLoadUtility::CurrentSaveSlot(), nullptr) << "the first dawn stored the slot";
    ASSERT_LE(SaveLoadUtility::CurrentSaveSlot()->gameDays, 1);
    LoadVillage();
    mSaid.clear();
    Watch(4.0f);
    EXPECT_FALSE(WasSaid(MessageNames::HintGatherWood)) << "a continued first day";
}

// At dusk, or at night when the line was busy all the dusk, with the fire
// lit and the player away from it, "stay near the fire" is said though an
// earlier step (giving a job) still waits for its tab; standing by the
// fire, it is not said.
TEST_F(GuidanceTest, StayingByTheFireIsSaidAtNightfallWhateverStepWaits) {
    const struct {
        float time;  // of the 120 s clock: dusk at 60, night at 90
        bool byTheFire;
    } cases[] = {{61.0f, false}, {95.0f, false}, {61.0f, true}};
    for (const auto& c : cases) {
        const bool byTheFire = c.byTheFire;
        SCOPED_TRACE(testing::Message() << c.time << (byTheFire ? " by the fire" : " away"));
        EnterVillage();
        mSaid.clear();
        BuildingsManager::GetInstance()->BuildComplete(Building::Hearthglow);
        const BuildingClick* fire = BuildingsManager::GetInstance()->GetBuilding(Building::Hearthglow);
        ASSERT_NE(fire, nullptr);
        engine::Transform& player = scene().FindObjectsOfType<PlayerStateManager>().front()->transform();
        const engine::Vector3 at = player.position();
        player.SetPosition({fire->transform().position().x + (byTheFire ? 1.0f : 20.0f), at.y, at.z});
        Watch(3.0f);
        Clock().currentCycleTime = c.time;
        Watch(20.0f);
        ASSERT_FALSE(WasSaid(MessageNames::HintGiveJob)) << "no one to give a job to";
        EXPECT_EQ(WasSaid(MessageNames::HintStayNearFire), !byTheFire);
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(LowHealthWarning, LowIsAtOrUnderTheShareAndAlive) {
    struct Case {
        int health, most;
        bool low;
    };
    for (const Case& c : std::vector<Case>{{200, 200, false}, {61, 200, false}, {60, 200, true}, {1, 200, true},
                                           {0, 200, false}, {5, 0, false}}) {
        EXPECT_EQ(LowHealthWarning::IsLow(c.health, c.most, 0.3f), c.low) << c.health << "/" << c.most;
    }
}

// Falling to low health sounds once and pulses the screen red until she is
// healed; falling there again sounds again.
TEST_F(GuidanceTest, LowHealthPulsesRedAndSoundsOnceEachTimeItComes) {
    EnterVillage();
    auto* warning = screens->gameObject().GetComponent<LowHealthWarning>();
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(warning->pulse, nullptr);
    PlayerStateManager* player = scene().FindObjectsOfType<PlayerStateManager>().front();
    Frames(2);
    EXPECT_FALSE(warning->warning());
    EXPECT_EQ(warning->pulse->color.a, 0.0f);
    player->TakeDamage(player->GetHealth() - player->GetMaxHealth() / 5);
    float brightest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        brightest = std::max(brightest, warning->pulse->color.a);
    }
    EXPECT_TRUE(warning->warning());
    EXPECT_EQ(warning->cues(), 1);
    EXPECT_GT(brightest, 0.1f);
    player->ResetHealth();
    Frames(2);
    EXPECT_FALSE(warning->warning());
    EXPECT_EQ(warning->pulse->color.a, 0.0f);
    player->TakeDamage(player->GetHealth() - player->GetMaxHealth() / 5);
    Frames(2);
    EXPECT_EQ(warning->cues(), 2);
}

}  // namespace
}  // namespace game
