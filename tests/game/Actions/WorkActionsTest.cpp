// The work actions' output: what one trip yields, how long the work takes
// with and without its tool and carry item, what it takes from the stock,
// and how the workshops wait for missing input.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/Actions/ActionDepositResources.h"
#include "game/Characters/ActorTestScene.h"

namespace game {
namespace {

using actortest::ActorTest;

struct Trip {
    const char* name;
    Job job;
    float x;  // where the worker starts
    std::vector<Item> held;
    std::vector<std::pair<Resource, int>> stockBefore;
    int capacity;
    float reported;                  // seconds of work announced
    std::vector<Resource> products;  // what a trip may yield (a mine's find)
    std::vector<std::pair<Resource, int>> stockAfter;
};

class WorkTripTest : public ActorTest, public ::testing::WithParamInterface<Trip> {};

// One trip from the first report to the moment the worker turns to deliver:
// the announced time is the time it works, the load is a full one of a
// single product, and it is delivered whole.
TEST_P(WorkTripTest, YieldsAFullLoadInTheAnnouncedTime) {
    const Trip& trip = GetParam();
    At(slot->isBuilt, Building::AlchemistsCauldron) = true;
    for (auto [type, quantity] : trip.stockBefore) SetStock(type, quantity);
    AI& worker = Villager({.job = trip.job, .x = trip.x, .held = trip.held});
    const CharacterState work = jobs->GetDefaultAction(trip.job);
    ASSERT_EQ(worker.GetCurrentState(), work);
    EXPECT_EQ(worker.mCharacterItems->GetCarryCapacity(), trip.capacity);

    ASSERT_GE(RunUntil([&] { return manager.Started(work) == 1; }, 40.0), 0.0);
    EXPECT_FLOAT_EQ(manager.started.back().duration, trip.reported);
    const double worked = RunUntil([&] { return worker.GetCurrentState() == CharacterState::DepositResources; }, 60.0);
    EXPECT_NEAR(worked, trip.reported, 2.5 * enginetest::kFrame);

    const Resource product = worker.mCharacterResources->GetResourceType();
    EXPECT_NE(std::find(trip.products.begin(), trip.products.end(), product), trip.products.end());
    EXPECT_EQ(worker.mCharacterResources->GetResourceQuantity(), trip.capacity);
    for (auto [type, quantity] : trip.stockAfter) EXPECT_EQ(Stock(type), quantity) << EnumName(type);

    const int before = Stock(product);
    ASSERT_GE(RunUntil([&] { return worker.GetCurrentState() == work; }, 30.0), 0.0);
    EXPECT_EQ(Stock(product), before + trip.capacity);
}

INSTANTIATE_TEST_SUITE_P(
    Trips, WorkTripTest,
    ::testing::Values(
        Trip{"WoodByHand", Job::WoodGatherer, 1.0f, {}, {}, 1, 1.0f, {Resource::Wood}, {}},
        Trip{"WoodWithAxe", Job::WoodGatherer, 1.0f, {Item::IronAxe}, {}, 1, 0.5f, {Resource::Wood}, {}},
        Trip{"WoodWithAxeAndBag", Job::WoodGatherer, 1.0f, {Item::IronAxe, Item::LeatherBag}, {}, 2, 1.0f,
             {Resource::Wood}, {}},
        Trip{"FarmByHand", Job::Farmer, 2.0f, {}, {}, 1, 7.0f, {Resource::Food}, {}},
        Trip{"FarmWithSickleAndBag", Job::Farmer, 2.0f, {Item::Sickle, Item::LeatherBag}, {}, 2, 8.0f,
             {Resource::Food}, {}},
        Trip{"IronByHand", Job::IronMiner, 5.0f, {}, {}, 1, 10.0f, {Resource::Iron, Resource::Gems}, {}},
        Trip{"IronWithPickaxeAndCart", Job::IronMiner, 5.0f, {Item::Pickaxe, Item::Cart}, {}, 3, 15.0f,
             {Resource::Iron, Resource::Gems}, {}},
        Trip{"CoalByHand", Job::CoalMiner, 7.0f, {}, {}, 1, 10.0f, {Resource::Coal, Resource::MeteorShards}, {}},
        Trip{"Pasture", Job::Herdsman, 2.0f, {}, {{Resource::Food, 1}}, 1, 10.0f, {Resource::Skin},
             {{Resource::Food, 0}}},
        Trip{"PastureWithBag", Job::Herdsman, 2.0f, {Item::LeatherBag}, {{Resource::Food, 3}}, 2, 20.0f,
             {Resource::Skin}, {{Resource::Food, 1}}},
        Trip{"Tannery", Job::Tanner, -5.0f, {}, {{Resource::Skin, 1}}, 1, 15.0f, {Resource::Leather},
             {{Resource::Skin, 0}}},
        Trip{"Smelter", Job::SteelWorker, 9.0f, {}, {{Resource::Iron, 1}, {Resource::Coal, 1}}, 1, 15.0f,
             {Resource::Steel}, {{Resource::Iron, 0}, {Resource::Coal, 0}}},
        Trip{"Cauldron", Job::Alchemist, 11.0f, {}, {{Resource::Iron, 1}, {Resource::MeteorShards, 1}}, 1, 15.0f,
             {Resource::SunStone}, {{Resource::Iron, 0}, {Resource::MeteorShards, 0}}}),
    [](const ::testing::TestParamInfo<Trip>& info) { return std::string(info.param.name); });

using WorkshopTest = ActorTest;

TEST_F(WorkshopTest, PastureWaitsHiddenUntilAFullLoadOfFoodIsInStock) {
    SetStock(Resource::Food, 2);
    AI& herdsman = Villager({.job = Job::Herdsman, .x = 2.5f, .held = {Item::Cart}});
    RunFor(3.0);
    EXPECT_TRUE(Hidden(herdsman));
    EXPECT_EQ(manager.Started(CharacterState::WorkInPasture), 0);
    EXPECT_EQ(Stock(Resource::Food), 2);

    stock->AddResource(Resource::Food, 1, {});
    ASSERT_GE(RunUntil([&] { return manager.Started(CharacterState::WorkInPasture) == 1; }, 0.1), 0.0);
    EXPECT_FLOAT_EQ(manager.started.back().duration, 30.0f);
    EXPECT_EQ(Stock(Resource::Food), 0);
}

TEST_F(WorkshopTest, TanneryPollsForSkinsAndTansNoMoreThanTheStockHolds) {
    AI& tanner = Villager({.job = Job::Tanner, .x = -5.0f, .held = {Item::Cart}});
    RunFor(3.0);
    stock->AddResource(Resource::Skin, 1, {});
    // The stock is looked at every 2 seconds.
    const double noticed = RunUntil([&] { return Stock(Resource::Skin) == 0; }, 2.1);
    EXPECT_GE(noticed, 0.0);
    EXPECT_EQ(tanner.mCharacterResources->GetResourceType(), Resource::Skin);

    ASSERT_GE(RunUntil([&] { return manager.Started(CharacterState::WorkInTannery) == 1; }, 15.0), 0.0);
    EXPECT_FLOAT_EQ(manager.started.back().duration, 15.0f);
    ASSERT_GE(RunUntil([&] { return tanner.GetCurrentState() == CharacterState::DepositResources; }, 16.0), 0.0);
    EXPECT_EQ(tanner.mCharacterResources->GetResourceType(), Resource::Leather);
    EXPECT_EQ(tanner.mCharacterResources->GetResourceQuantity(), 1);
}

// The tanner's trip needs the shelter its Skins come from and the Tannery:
// without either it starts nothing, and each place missing is told.
TEST_F(WorkshopTest, ATannerMissingItsShelterOrItsTanneryStaysAndTellsEachMissingPlace) {
    BuildingClick* tannery = nullptr;
    for (BuildingClick* building : scene().FindObjectsOfType<BuildingClick>()) {
        if (building->assignedBuilding == Building::Tannery) tannery = building;
    }
    ASSERT_NE(tannery, nullptr);
    const struct {
        const char* name;
        bool shelter, tannery;
    } cases[] = {{"no shelter", false, true}, {"no tannery", true, false}, {"neither", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stock->shelterPos = c.shelter ? shelter : nullptr;
        tannery->assignedBuilding = c.tannery ? Building::Tannery : Building::Pasture;
        SetStock(Resource::Skin, 3);
        engine::Log::Drain();
        AI& tanner = Villager({.job = Job::Tanner, .x = -8.0f});
        const std::vector<std::string> told = engine::Log::Drain();
        const auto said = [&](const char* text) {
            return std::any_of(told.begin(), told.end(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        EXPECT_EQ(said("finds no shelter"), !c.shelter);
        EXPECT_EQ(said("cannot go to the Tannery"), !c.tannery);
        RunFor(3.0);
        EXPECT_EQ(manager.Started(CharacterState::WorkInTannery), 0);
        EXPECT_FLOAT_EQ(X(tanner), -8.0f);
        EXPECT_EQ(Stock(Resource::Skin), 3);
        tanner.gameObject().SetActive(false);
    }
}

TEST_F(WorkshopTest, SmelterGoesOnWithCoalAloneAndWaitsInsideWithNeither) {
    SetStock(Resource::Coal, 2);
    AI& smelter = Villager({.job = Job::SteelWorker, .x = 9.5f});
    ASSERT_GE(RunUntil([&] { return smelter.mCharacterResources->GetResourceQuantity() == 1; }, 5.0), 0.0);
    EXPECT_EQ(smelter.mCharacterResources->GetResourceType(), Resource::Steel);
    EXPECT_EQ(Stock(Resource::Coal), 1);
    EXPECT_EQ(steelworks->GetNumberOfWorkersUsingThisBuilding(), 1);

    // Delivered and back, the stock is empty: it waits inside the works.
    SetStock(Resource::Coal, 0);
    ASSERT_GE(RunUntil([&] { return manager.Started(CharacterState::WorkInSmelter) == 2; }, 60.0), 0.0);
    RunFor(2.0);
    EXPECT_TRUE(Hidden(smelter));
    EXPECT_EQ(smelter.mCharacterResources->GetResourceQuantity(), 0);
    EXPECT_EQ(steelworks->GetNumberOfWorkersUsingThisBuilding(), 1);

    // Called away, it leaves the works and says its work has ended.
    const int endedBefore = manager.Finished(CharacterState::WorkInSmelter);
    smelter.ChangeState(CharacterState::Idle, nullptr);
    EXPECT_EQ(steelworks->GetNumberOfWorkersUsingThisBuilding(), 0);
    EXPECT_EQ(manager.Finished(CharacterState::WorkInSmelter), endedBefore + 1);
    EXPECT_FALSE(Hidden(smelter));
}

// Without a built cauldron nothing starts; once built, the alchemist waits at
// it for ingredients, and one of the two is enough.
TEST_F(WorkshopTest, CauldronWaitsToBeBuiltAndThenForIngredients) {
    AI& alchemist = Villager({.job = Job::Alchemist, .x = 11.5f});
    RunFor(3.0);
    EXPECT_EQ(alchemist.GetCurrentState(), CharacterState::WorkInCauldron);
    EXPECT_FLOAT_EQ(X(alchemist), 11.5f);
    EXPECT_EQ(manager.Started(CharacterState::WorkInCauldron), 0);

    At(slot->isBuilt, Building::AlchemistsCauldron) = true;
    alchemist.OnIdle();  // wakes and goes to work
    ASSERT_GE(RunUntil([&] { return manager.Started(CharacterState::WorkInCauldron) == 1; }, 5.0), 0.0);
    RunFor(3.0);
    EXPECT_EQ(alchemist.mCharacterResources->GetResourceQuantity(), 0);
    stock->AddResource(Resource::MeteorShards, 2, {});
    RunFor(0.1);
    EXPECT_EQ(alchemist.mCharacterResources->GetResourceType(), Resource::SunStone);
    EXPECT_EQ(alchemist.mCharacterResources->GetResourceQuantity(), 1);
    EXPECT_EQ(Stock(Resource::MeteorShards), 1);
}

// With a cart the load rides in the cart: the load on the back is hidden
// before the walk. Either way the stock gets the whole load.
TEST_F(WorkshopTest, DepositHidesTheLoadOnlyWithACartAndDeliversItAll) {
    for (const bool withCart : {false, true}) {
        SCOPED_TRACE(withCart ? "with a cart" : "without a cart");
        SetStock(Resource::Wood, 0);
        std::vector<Item> held;
        if (withCart) held.push_back(Item::Cart);
        AI& carrier = Villager({.job = Job::WoodGatherer, .x = 4.0f, .held = held});
        carrier.mCharacterResources->AddResouceToInventory(Resource::Wood, 3);
        carrier.ChangeState(CharacterState::DepositResources, nullptr);
        const engine::GameObject* load = At(carrier.mCharacterResources->resourceObjects, Resource::Wood);
        EXPECT_EQ(load->activeSelf(), !withCart);

        ASSERT_GE(RunUntil([&] { return carrier.GetCurrentState() != CharacterState::DepositResources; }, 20.0), 0.0);
        EXPECT_EQ(Stock(Resource::Wood), 3);
        EXPECT_NEAR(X(carrier), -5.0f, ActionDepositResources::kReach + 0.1f);
        carrier.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace game
