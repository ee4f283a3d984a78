// The explorer's walk to the ship: it reports its departure only on
// arriving at the Shipyard, and an explorer stopped on the way never does.

#include <gtest/gtest.h>

#include "engine/Animation/Animator.h"
#include "game/Actions/ActionGotoExplore.h"
#include "game/Characters/ActorTestScene.h"

namespace game {
namespace {

using ExplorationTest = actortest::ActorTest;

TEST_F(ExplorationTest, AnExplorerWalksToTheShipyardAndReportsItsDepartureThere) {
    Building(Building::Shipyard, 9.0f);
    AI& explorer = Villager({.job = Job::Exploerer, .x = -2.0f});
    explorer.ChangeState(CharacterState::Exploration, nullptr);
    EXPECT_EQ(manager.Started(CharacterState::Exploration), 0);
    ASSERT_GE(RunUntil([&] { return manager.Started(CharacterState::Exploration) == 1; }, 30.0), 0.0);
    EXPECT_NEAR(X(explorer), 9.0f, ActionGotoExplore::kArrivalDistance + 0.1f);
    EXPECT_FLOAT_EQ(manager.started.back().duration, 1.0f);
    EXPECT_EQ(explorer.gameObject().GetComponent<engine::Animator>()->firedTriggers().back(), "Idle");
    RunFor(2.0);
    EXPECT_EQ(manager.Started(CharacterState::Exploration), 1);  // once, and nothing after
    EXPECT_EQ(manager.Finished(CharacterState::Exploration), 0);
}

TEST_F(ExplorationTest, AnExplorerStoppedBeforeTheShipyardDoesNotLeave) {
    Building(Building::Shipyard, 9.0f);
    AI& explorer = Villager({.job = Job::Exploerer, .x = -2.0f});
    explorer.ChangeState(CharacterState::Exploration, nullptr);
    RunFor(1.0);
    const float stoppedAt = X(explorer);
    explorer.ChangeState(CharacterState::Idle, nullptr);
    RunFor(20.0);
    EXPECT_EQ(manager.Started(CharacterState::Exploration), 0);
    EXPECT_LT(stoppedAt, 9.0f - ActionGotoExplore::kArrivalDistance);
}

TEST_F(ExplorationTest, WithoutAShipyardNobodySails) {
    AI& explorer = Villager({.job = Job::Exploerer, .x = -2.0f});
    explorer.ChangeState(CharacterState::Exploration, nullptr);
    RunFor(5.0);
    EXPECT_EQ(manager.Started(CharacterState::Exploration), 0);
    EXPECT_FLOAT_EQ(X(explorer), -2.0f);
}

// Explorers have no needs and ignore the day, but one given its job after
// hours goes to bed first: it wakes when its hours come and sets sail.
TEST_F(ExplorationTest, AnExplorerSentToBedAfterHoursSailsAtDawn) {
    Building(Building::Shipyard, 9.0f);
    SetJob(Job::Exploerer, CharacterState::Exploration);
    clock->currentPhase = DayPhase::Dusk;
    AI& explorer = Villager({.job = Job::Exploerer, .x = -2.0f});
    EXPECT_EQ(explorer.GetCurrentState(), CharacterState::Sleep);
    const auto phase = [&](DayPhase next) {
        clock->currentPhase = next;
        DayNightController::OnDayPhaseChange.Raise(next);
    };
    phase(DayPhase::Night);
    RunFor(5.0);
    EXPECT_EQ(explorer.GetCurrentState(), CharacterState::Sleep);
    EXPECT_EQ(explorer.mEnergyLevel, Energy::WellRested);
    phase(DayPhase::Dawn);
    ASSERT_GE(RunUntil([&] { return manager.Started(CharacterState::Exploration) == 1; }, 60.0), 0.0);
    EXPECT_EQ(explorer.mHungerState, Hunger::WellFed);
}

}  // namespace
}  // namespace game
