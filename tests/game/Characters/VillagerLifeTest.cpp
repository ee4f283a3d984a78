// Whole days of a villager's life in a small village: a farmer's trips, the
// woodcutter's axe, and a villager starving night after night under the
// real clock.

#include <gtest/gtest.h>

#include <vector>

#include "game/Characters/ActorTestScene.h"

namespace game {
namespace {

using actortest::ActorTest;
using VillagerLifeTest = ActorTest;

// A farmer with a sickle and room for two announces 8 seconds of work,
// finishes after 8 seconds, brings both Food to the shelter and goes back to
// the farm.
TEST_F(VillagerLifeTest, FarmerWithSickleAndBagDeliversTwoFoodAndWalksBack) {
    AI& farmer = Villager({.job = Job::Farmer, .x = -5.0f, .held = {Item::Sickle, Item::LeatherBag}});
    ASSERT_GE(RunUntil([&] { return manager.Started(CharacterState::WorkInFarm) == 1; }, 20.0), 0.0);
    EXPECT_FLOAT_EQ(manager.started.back().duration, 8.0f);
    EXPECT_TRUE(Hidden(farmer));

    const double worked = RunUntil([&] { return farmer.GetCurrentState() == CharacterState::DepositResources; }, 20.0);
    EXPECT_NEAR(worked, 8.0, 2.5 * enginetest::kFrame);
    EXPECT_FALSE(Hidden(farmer));
    EXPECT_EQ(farmer.mCharacterResources->GetResourceQuantity(), 2);

    ASSERT_GE(RunUntil([&] { return Stock(Resource::Food) == 2; }, 20.0), 0.0);
    EXPECT_NEAR(X(farmer), shelter->transform().position().x, 0.6f);
    EXPECT_EQ(farmer.GetCurrentState(), CharacterState::WorkInFarm);
    const float atShelter = X(farmer);
    ASSERT_GE(RunUntil([&] { return manager.Started(CharacterState::WorkInFarm) == 2; }, 20.0), 0.0);
    EXPECT_GT(X(farmer), atShelter + 7.0f);
    EXPECT_EQ(Stock(Resource::Food), 2);
}

// Two woodcutters at the same trees, one with an iron axe: for every second
// spent working at a tree, the axe brings in twice the wood. (The walks to
// the trees and the shelter are the same for both and not counted.)
TEST_F(VillagerLifeTest, WoodcutterWithAnAxeGathersTwiceAsFast) {
    struct Tally {
        AI* ai;
        int trips = 0;
        bool working = false;
        double seconds = 0.0;
        int wood = 0;
    };
    Tally axe{&Villager({.job = Job::WoodGatherer, .x = 1.5f, .held = {Item::IronAxe}})};
    Tally hand{&Villager({.job = Job::WoodGatherer, .x = 1.5f})};
    for (int frame = 0; frame < 60 * 60; ++frame) {
        mEngine.Frame(enginetest::kFrame);
        for (Tally* tally : {&axe, &hand}) {
            if (tally->working) tally->seconds += enginetest::kFrame;
            const int trips = manager.Started(CharacterState::GatherWood, tally->ai);
            if (trips > tally->trips) {
                tally->trips = trips;
                tally->working = true;
            }
            if (tally->working && tally->ai->GetCurrentState() == CharacterState::DepositResources) {
                tally->working = false;
                tally->wood += tally->ai->mCharacterResources->GetResourceQuantity();
            }
        }
    }
    ASSERT_GE(hand.wood, 3);
    EXPECT_NEAR((axe.wood / axe.seconds) / (hand.wood / hand.seconds), 2.0, 0.15);
    EXPECT_NEAR(hand.wood / hand.seconds, 1.0, 0.05);
}

// With the real clock and no food at all, a villager goes to bed hungry
// three nights running and starves in its sleep on the fourth.
TEST_F(VillagerLifeTest, VillagerWithoutFoodStarvesOnTheFourthMissedMeal) {
    farm->transform().localPosition = {-4.0f, 0.0f, 0.0f};  // no long walks home
    clock->dayCycleLength = 8.0f;
    clock->currentPhase = DayPhase::Night;
    clock->SetEnabled(true);
    AI& farmer = Villager({.job = Job::Farmer, .x = -4.0f});
    std::vector<int> duskOfMessage;
    int dusks = 0;
    DayPhase seen = clock->currentPhase;
    std::size_t told = 0;
    const double took = RunUntil(
        [&] {
            if (clock->currentPhase != seen) {
                seen = clock->currentPhase;
                dusks += seen == DayPhase::Dusk ? 1 : 0;
            }
            for (; told < manager.messages.size(); ++told) duskOfMessage.push_back(dusks);
            return !manager.deaths.empty();
        },
        5 * 8.0);
    ASSERT_GE(took, 0.0);
    EXPECT_EQ(manager.messages,
              (std::vector<MessageNames>{MessageNames::VillagersSleptHungry, MessageNames::VillagersSleptHungry,
                                         MessageNames::VillagersSleptHungry, MessageNames::VillagersDiedOfHunger}));
    EXPECT_EQ(duskOfMessage, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(manager.deaths, std::vector<engine::GameObject*>{&farmer.gameObject()});
    EXPECT_EQ(farmer.mHungerState, Hunger::Dead);
    EXPECT_EQ(farmer.GetCurrentState(), CharacterState::Sleep);
    EXPECT_EQ(Stock(Resource::Food), 0);
}

}  // namespace
}  // namespace game
