// The actions that move, wait and greet: nested state changes when a walk
// needs no step, what an interrupted action leaves behind, and where the
// wandering actions may go.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "game/Actions/ActionPatrol.h"
#include "game/Characters/ActorTestScene.h"
#include "game/World/GameAreas.h"

namespace game {
namespace {

using actortest::ActorTest;
using MovementTest = ActorTest;

engine::Animator& AnimatorOf(AI& ai) { return *ai.gameObject().GetComponent<engine::Animator>(); }

bool Fired(AI& ai, const std::string& trigger) {
    const auto& fired = AnimatorOf(ai).firedTriggers();
    return std::find(fired.begin(), fired.end(), trigger) != fired.end();
}

// A walk whose marker is already in reach, by a carrier already at the
// shelter, finishes inside the call that started it: the walk ends, the load
// is delivered, and the worker is on its way to work, all before the call
// returns. Frames afterwards run the new work only.
TEST_F(MovementTest, WalkAlreadyInReachEndsInsideItsOwnStart) {
    AI& worker = Villager({.job = Job::WoodGatherer, .x = -5.0f});
    worker.mCharacterResources->AddResouceToInventory(Resource::Wood, 2);
    engine::GameObject& marker = scene().CreateObject("Marker");
    marker.transform().localPosition = {-5.05f, 0.0f, 0.0f};
    AnimatorOf(worker).ClearFiredTriggers();

    worker.ChangeState(CharacterState::GotoPoint, &marker);

    EXPECT_EQ(manager.Finished(CharacterState::GotoPoint), 1);
    EXPECT_EQ(Stock(Resource::Wood), 2);
    EXPECT_EQ(worker.GetCurrentState(), CharacterState::GatherWood);
    const auto& fired = AnimatorOf(worker).firedTriggers();
    ASSERT_GE(fired.size(), 2u);
    EXPECT_EQ(fired[0], "Idle");  // the walk: no "Walk" before it
    RunFor(1.0);
    EXPECT_EQ(manager.Finished(CharacterState::GotoPoint), 1);
    EXPECT_EQ(worker.GetCurrentState(), CharacterState::GatherWood);
}

TEST_F(MovementTest, WalkToAFarMarkerStopsWithinReachOfIt) {
    AI& walker = Villager({.job = Job::Wanderer, .x = 0.0f});
    engine::GameObject& marker = scene().CreateObject("Marker");
    marker.transform().localPosition = {3.0f, 0.0f, 0.0f};
    walker.ChangeState(CharacterState::GotoPoint, &marker);
    EXPECT_TRUE(Fired(walker, "Walk"));
    ASSERT_GE(RunUntil([&] { return manager.Finished(CharacterState::GotoPoint) == 1; }, 10.0), 0.0);
    EXPECT_NEAR(X(walker), 3.0f, 0.2f + 0.3f);
    EXPECT_EQ(manager.Started(CharacterState::GotoPoint), 0);
}

// Called away on the way to bed, a sleeper never went in: the shelter's
// count stays, it is shown, and its sleep is reported over. What a worker
// had taken on the way stays taken and carried.
TEST_F(MovementTest, InterruptedWalksKeepWhatWasDoneAndLeaveTheShelterAsItWas) {
    AI& sleeper = Villager({.job = Job::Farmer, .x = 4.0f});
    sleeper.ChangeState(CharacterState::Sleep, nullptr);
    RunFor(1.0);
    sleeper.ChangeState(CharacterState::Idle, nullptr);
    EXPECT_EQ(shelter->GetNumberOfWorkersUsingThisBuilding(), 0);
    EXPECT_EQ(manager.Finished(CharacterState::Sleep), 1);
    EXPECT_FALSE(Hidden(sleeper));

    SetStock(Resource::Skin, 4);
    AI& tanner = Villager({.job = Job::Tanner, .x = -5.0f, .held = {Item::Cart}});
    RunFor(1.0);  // took a load of skins at the shelter and walks to the tannery
    tanner.ChangeState(CharacterState::Idle, nullptr);
    RunFor(1.0);
    EXPECT_EQ(tanner.mCharacterResources->GetResourceType(), Resource::Skin);
    EXPECT_EQ(tanner.mCharacterResources->GetResourceQuantity(), 3);
    EXPECT_EQ(Stock(Resource::Skin), 1);
}

TEST_F(MovementTest, SleeperHandsInItsLoadAndStaysInsideUntilCalledOut) {
    AI& sleeper = Villager({.job = Job::Farmer, .x = -3.0f});
    sleeper.mCharacterResources->AddResouceToInventory(Resource::Food, 2);
    sleeper.ChangeState(CharacterState::Sleep, nullptr);
    ASSERT_GE(RunUntil([&] { return Hidden(sleeper); }, 5.0), 0.0);
    EXPECT_EQ(Stock(Resource::Food), 2);
    EXPECT_EQ(sleeper.mCharacterResources->GetResourceQuantity(), 0);
    EXPECT_EQ(shelter->GetNumberOfWorkersUsingThisBuilding(), 1);
    EXPECT_EQ(manager.Started(CharacterState::Sleep), 1);
    RunFor(2.0);
    EXPECT_EQ(sleeper.GetCurrentState(), CharacterState::Sleep);

    sleeper.ChangeState(CharacterState::Wakeup, nullptr);
    EXPECT_EQ(shelter->GetNumberOfWorkersUsingThisBuilding(), 0);
    EXPECT_FALSE(Hidden(sleeper));
}

// The guard's beat and the panicked run stay inside the actor's bounds (and
// the guard's inside the settled land too), however close to an edge they
// start. The panicked run's range is fixed where the panic began.
TEST_F(MovementTest, WanderingStaysInsideTheBounds) {
    struct Case {
        const char* name;
        CharacterState state;
        float start;
        float minX, maxX;  // where the actor may be
    };
    engine::GameObject& areaCentre = scene().CreateObject("ShelterCentre");
    engine::GameObject& areaBox = scene().CreateObject("ShelterTrigger");
    areaBox.AddComponent<engine::TriggerBox2D>(engine::Vector2{20.0f, 4.0f}, engine::Vector2{0.0f, 0.0f});
    auto& areas = Add<GameAreas>("Areas");
    At(areas.positions, GameArea::Shelter) = &areaCentre;  // the land from -10 to 10
    At(areas.triggers, GameArea::Shelter) = &areaBox;
    engine::GameObject& leader = scene().CreateObject("Leader");
    leader.transform().localPosition = {8.0f, 0.0f, 0.0f};

    for (const Case& c : {Case{"guard by the land's edge", CharacterState::Guard, 8.0f, 4.0f, 10.0f},
                          Case{"panic by the own edge", CharacterState::ScaredRun, 17.0f, 10.0f, 20.0f}}) {
        SCOPED_TRACE(c.name);
        AI& actor = Villager({.job = Job::Guard, .x = c.start});
        actor.ChangeState(c.state, &leader);
        float low = X(actor);
        float high = X(actor);
        for (int frame = 0; frame < 60 * 40; ++frame) {
            mEngine.Frame(enginetest::kFrame);
            low = std::min(low, X(actor));
            high = std::max(high, X(actor));
        }
        EXPECT_GE(low, c.minX - ActionPatrol::kReach);
        EXPECT_LE(high, c.maxX + ActionPatrol::kReach);
        EXPECT_GT(high - low, 1.0f);  // it did wander
        actor.gameObject().SetActive(false);
    }
}

// A guard sent to its beat behind a leader already marked for destruction (the
// village being torn down for the next scene, when a trigger's exit still tells
// the guards) walks its beat where it stands instead of reading the gone leader.
TEST_F(MovementTest, AGuardWhoseLeaderIsAlreadyGoingKeepsItsBeatWhereItStands) {
    engine::GameObject& leader = scene().CreateObject("Leader");
    leader.transform().localPosition = {3.0f, 0.0f, 0.0f};
    AI& guard = Villager({.job = Job::Guard, .x = -4.0f});
    leader.Destroy();
    guard.ChangeState(CharacterState::Guard, &leader);
    RunFor(2.0);
    EXPECT_NEAR(X(guard), -4.0f, ActionPatrol::kBeat + ActionPatrol::kReach);
}

TEST_F(MovementTest, EscaperLeavesByTheRightEdgeWithoutItsLoad) {
    AI& thief = Villager({.job = Job::Farmer, .x = 17.0f});
    thief.mCharacterResources->AddResouceToInventory(Resource::Gems, 4);
    thief.ChangeState(CharacterState::Escape, nullptr);
    EXPECT_EQ(manager.Started(CharacterState::Escape), 1);
    ASSERT_GE(RunUntil([&] { return manager.deaths.size() == 1; }, 10.0), 0.0);
    EXPECT_NEAR(X(thief), 20.0f, 1.0f);
    EXPECT_EQ(thief.mCharacterResources->GetResourceQuantity(), 0);
    EXPECT_EQ(Stock(Resource::Gems), 0);
    EXPECT_EQ(manager.Finished(CharacterState::Escape), 1);
}

TEST_F(MovementTest, NewcomerGreetsAtTheFireWhateverItIsSentTo) {
    engine::GameObject& elsewhere = scene().CreateObject("Elsewhere");
    elsewhere.transform().localPosition = {15.0f, 0.0f, 0.0f};
    AI& newcomer = CreateVillager(scene(), {9.0f, 0.0f, 0.0f});
    newcomer.OnSpawn(&manager, Hunger::WellFed, false, -20.0f, 20.0f);
    RunFor(0.5);
    newcomer.RecieveCommand(CharacterState::SayHello, &elsewhere);
    ASSERT_GE(RunUntil([&] { return manager.Finished(CharacterState::SayHello) == 1; }, 20.0), 0.0);
    const float fromFire = X(newcomer) - fire->transform().position().x;
    EXPECT_GE(fromFire, 1.0f - 0.05f);
    EXPECT_LE(fromFire, 4.0f);
    EXPECT_TRUE(Fired(newcomer, "Hello"));
}

}  // namespace
}  // namespace game
