/*
 * Checks how buildings and crafted items are paid for, unlocked, timed, finished and announced.
 * The fixture starts a fresh game and adds the managers; tests then write costs into the managers'
 * data tables and stock into the save slot, call a manager, and read the result back from the slot
 * and from the receivers, which record the messages, task offers, music cues and panel calls they
 * were given. Event subscriptions made inside a test check what is already done at the moment an
 * announcement goes out. Receivers collect over a whole test, so some tests clear them between
 * steps.
 */
#include "game/World/BuildingClick.h"
#include "game/World/BuildingsManager.h"
#include "game/World/GameAreas.h"
#include "game/World/GameController.h"
#include "game/World/ItemsManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

// Buildings and items share the cost rule; the fixture gives both a stock,
// areas, and the receivers of what a finished building or item announces.
class ConstructionTest : public worldtest::WorldTest {
protected:
    ConstructionTest() {
        AddReceivers();
        mSlot = &NewGame();
        mResources = &Add<ResourceManager>("Resources");
        mAreas = &Add<GameAreas>("Areas");
        mBuildings = &Add<BuildingsManager>("Buildings");
        mItems = &Add<ItemsManager>("Items");
        mController = &Add<GameController>("GameController");
    }

    // Writes straight into the slot, so setting up a stock goes around ResourceManager and its
    // update event. StockOf reads the same entry back, which is how payments made by the managers
    // become visible.
    void Stock(Resource resource, int quantity) { At(mSlot->resourceQuantity, resource) = quantity; }
    int StockOf(Resource resource) const { return At(mSlot->resourceQuantity, resource); }
    Buildings& Data(Building building) { return At(mBuildings->BuildingsData, building); }
    // Fills in all three pairs whatever the count says, so a test can tell the pairs that are
    // counted from those that are merely present.
    static Buildings Costing(int count, std::array<std::pair<Resource, int>, 3> pairs) {
        Buildings data;
        data.numberOfResourcesRequired = count;
        data.buildingResource1 = pairs[0].first, data.quantity1 = pairs[0].second;
        data.buildingResource2 = pairs[1].first, data.quantity2 = pairs[1].second;
        data.buildingResource3 = pairs[2].first, data.quantity3 = pairs[2].second;
        return data;
    }

    // Points into the current save slot, which the managers work on too: a flag or quantity set
    // here is what their next call sees.
    SaveData* mSlot = nullptr;
    ResourceManager* mResources = nullptr;
    GameAreas* mAreas = nullptr;
    BuildingsManager* mBuildings = nullptr;
    ItemsManager* mItems = nullptr;
    GameController* mController = nullptr;
};

// The stock matches the first two costs exactly, so an equal amount counts as enough, and the
// third pair can never be paid. Count 2 looks at wood and iron and passes; count 3 adds 1 steel
// against a stock of 0 and fails.
TEST_F(ConstructionTest, OnlyTheFirstCountedPairsDecideAffordability) {
    Stock(Resource::Wood, 10);
    Stock(Resource::Iron, 3);
    const std::array<std::pair<Resource, int>, 3> costs = {
        {{Resource::Wood, 10}, {Resource::Iron, 3}, {Resource::Steel, 1}}};  // no steel in stock
    struct Case {
        int count;
        bool affordable;
    };
    // Counts outside 1 to 3 check no pair at all: 4 and -1 come out affordable even though the
    // steel is missing, just as 0 does.
    const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, true}, {-1, true}};
    for (const Case& c : cases) {
        Data(Building::Farm) = Costing(c.count, costs);
        EXPECT_EQ(mBuildings->HaveEnoughResourcesToBuild(Building::Farm), c.affordable) << c.count;
        // The same costs are written as an item, to hold crafting to the same answers as building
        // for every count.
        Items& item = At(mItems->ItemsData, Item::Sickle);
        item.numberOfResourcesRequired = c.count;
        item.craftingResource1 = Resource::Wood, item.quantity1 = 10;
        item.craftingResource2 = Resource::Iron, item.quantity2 = 3;
        item.craftingResource3 = Resource::Steel, item.quantity3 = 1;
        EXPECT_EQ(mItems->HaveEnoughResourcesToCraft(Item::Sickle), c.affordable) << c.count;
    }
    // One wood short of the 10 required is enough to refuse, although the iron still suffices.
    Stock(Resource::Wood, 9);
    Data(Building::Farm) = Costing(2, costs);
    EXPECT_FALSE(mBuildings->HaveEnoughResourcesToBuild(Building::Farm));
}

// Payment goes pair by pair with no check up front and no refund. Wood goes from 10 to 6, iron
// gives the 2 it has towards 3 and ends at 0, and the shortfall ends the payment before coal is
// touched. Callers who want all or nothing have to ask HaveEnoughResourcesToBuild first.
TEST_F(ConstructionTest, AShortPaymentStopsAtThatPairAndKeepsWhatWasTaken) {
    Stock(Resource::Wood, 10);
    Stock(Resource::Iron, 2);
    Stock(Resource::Coal, 5);
    Data(Building::Forge) = Costing(3, {{{Resource::Wood, 4}, {Resource::Iron, 3}, {Resource::Coal, 1}}});
    EXPECT_FALSE(mBuildings->PrepareBuilding(Building::Forge, {}));
    EXPECT_EQ(StockOf(Resource::Wood), 6);
    EXPECT_EQ(StockOf(Resource::Iron), 0);
    EXPECT_EQ(StockOf(Resource::Coal), 5);

    // Pairs beyond the counted ones are paid too (content gives them quantity 0).
    Stock(Resource::Iron, 3);
    // The count limits the affordability check but not the payment. With a count of 1 the forge
    // still takes 4 wood, 3 iron and 1 coal, so coal drops from 5 to 4; the iron was refilled to 3
    // because a short second pair would fail here too.
    Data(Building::Forge).numberOfResourcesRequired = 1;
    EXPECT_TRUE(mBuildings->PrepareBuilding(Building::Forge, {}));
    EXPECT_EQ(StockOf(Resource::Coal), 4);
}

// The conditions are lifted one at a time, so each refusal has a single cause left: first the
// area, then the required building, and at last the fact that the building already stands.
TEST_F(ConstructionTest, ConstructionIsLockedWhileBuiltAreaLockedOrRequirementMissing) {
    Frames(1);  // the areas restore the slot's Shelter
    Data(Building::Steelworks).buildingArea = GameArea::Cave;
    Data(Building::Steelworks).isAnotherBuildingARequirement = true;
    Data(Building::Steelworks).requiredBuilding = Building::CoalMine;
    Stock(Resource::Wood, 1000);
    EXPECT_FALSE(mBuildings->IsConstructionUnlocked(Building::Steelworks));  // the Cave is locked
    mAreas->UnlockArea(GameArea::Cave);
    EXPECT_FALSE(mBuildings->IsConstructionUnlocked(Building::Steelworks));  // no coal mine yet
    At(mSlot->isBuilt, Building::CoalMine) = true;
    EXPECT_TRUE(mBuildings->IsConstructionUnlocked(Building::Steelworks));
    At(mSlot->isBuilt, Building::Steelworks) = true;
    EXPECT_FALSE(mBuildings->IsConstructionUnlocked(Building::Steelworks));  // already standing
    EXPECT_FALSE(mBuildings->IsConstructionUnlocked(Building::Shelter));      // stands from the start
}

TEST_F(ConstructionTest, AFinishedBuildingIsRecordedAnnouncedAndOpensItsTasks) {
    mSlot->gameDays = 4;
    int completed = 0;
    // The event is raised last. The callback runs inside BuildComplete, so its expectations fail
    // if the announcement is moved ahead of the slot's flag or the music cue.
    engine::Subscription subscription = BuildingsManager::OnBuildingComplete.Subscribe([&] {
        ++completed;
        // Subscribers see the whole completion done.
        EXPECT_TRUE(At(mSlot->isBuilt, Building::Farm));
        EXPECT_EQ(music->buildings, std::vector<Building>{Building::Farm});
    });
    mBuildings->BuildComplete(Building::Farm);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(messages->shownMessages, std::vector<MessageNames>{MessageNames::FarmBuilt});
    ASSERT_EQ(tasks->offers.size(), 1u);
    EXPECT_EQ(tasks->offers[0].task, Tasks::WorkInFarm);
    // The task is offered without being forced interactive, while the slot separately remembers
    // that its button is available.
    EXPECT_FALSE(tasks->offers[0].forceInteractive);
    EXPECT_TRUE(At(mSlot->taskButtonAvailable, Tasks::WorkInFarm));
    const std::vector<nlohmann::json> constructed = {{{"buildingName", "Farm"}, {"dayNumber", 4}}};
    EXPECT_EQ(Events("BuildingConstructed"), constructed);

    // The callback expects the music to have heard of the Farm alone, so it has to be gone before
    // a second building completes.
    subscription.Reset();
    tasks->offers.clear();
    // One building may open several tasks; they are offered in a fixed order, armor before sword.
    mBuildings->BuildComplete(Building::SolarForge);
    ASSERT_EQ(tasks->offers.size(), 2u);
    EXPECT_EQ(tasks->offers[0].task, Tasks::ImproveTitanArmor);
    EXPECT_EQ(tasks->offers[1].task, Tasks::ImproveTitanSword);

    messages->shownMessages.clear();
    // The Shelter has no completion message, so finishing it must leave the cleared list empty.
    mBuildings->BuildComplete(Building::Shelter);
    EXPECT_TRUE(messages->shownMessages.empty());
}

TEST_F(ConstructionTest, TheBridgeOpensTheCaveInTheSameStep) {
    // This frame restores the areas the slot already holds, which unlocks them again. Subscribing
    // afterwards keeps areaUnlocks down to the Cave alone.
    Frames(1);
    int areaUnlocks = 0;
    engine::Subscription areaWatch = GameAreas::OnAreaUnlock.Subscribe([&] { ++areaUnlocks; });
    // Whoever listens for the finished bridge can already rely on the Cave being open: the area is
    // unlocked before the building is announced.
    engine::Subscription buildWatch = BuildingsManager::OnBuildingComplete.Subscribe([&] {
        EXPECT_TRUE(mAreas->GetIsUnlocked(GameArea::Cave));
    });
    mBuildings->BuildComplete(Building::WoodenBridge);
    EXPECT_EQ(areaUnlocks, 1);
    EXPECT_EQ(messages->shownMessages, std::vector<MessageNames>{MessageNames::BridgeBuilt});
}

// StartBuilding looks for the scene object whose BuildingClick carries the building. No such
// object exists for the Forge, so that call logs an error and starts no bar on the panel, which
// keeps the count of constructions at 1.
TEST_F(ConstructionTest, StartingABuildingRunsItsTimerAndThePanelsBarOrReportsItMissing) {
    auto& farm = scene().CreateObject("Farm").AddComponent<BuildingClick>();
    farm.assignedBuilding = Building::Farm;
    mBuildings->StartBuilding(Building::Farm, 2.0f);
    EXPECT_EQ(farm.buildTimers, std::vector<float>{2.0f});
    ASSERT_EQ(buildPanel->constructions.size(), 1u);
    EXPECT_EQ(buildPanel->constructions[0].building, Building::Farm);
    EXPECT_EQ(mBuildings->GetBuilding(Building::Farm), &farm);

    Logged("");
    mBuildings->StartBuilding(Building::Forge, 2.0f);
    EXPECT_TRUE(Logged("cannot find building"));
    EXPECT_EQ(buildPanel->constructions.size(), 1u);
}

// A request for 2 torches out of 1 returns false yet still takes the one there is, so false does
// not mean the stock is unchanged.
TEST_F(ConstructionTest, TakingMoreItemsThanStockedEmptiesTheStockAndFails) {
    int updates = 0;
    engine::Subscription subscription = ItemsManager::OnItemsUpdate.Subscribe([&] { ++updates; });
    mItems->AddItem(Item::Torch, 1);
    EXPECT_FALSE(mItems->TryRemoveItem(Item::Torch, 2));
    EXPECT_EQ(mItems->GetQuantity(Item::Torch), 0);
    mItems->AddItem(Item::Torch, 3);
    EXPECT_TRUE(mItems->TryRemoveItem(Item::Torch, 2));
    EXPECT_EQ(mItems->GetQuantity(Item::Torch), 1);
    // Two additions and two removals make four updates: the removal that failed raises one as
    // well, since it changed the stock.
    EXPECT_EQ(updates, 4);
}

// What counts is whether the item was ever held, not whether the stock was empty: the axe goes
// from 1 to 0 and back to 1, and the message, the music and the path check still happen once.
TEST_F(ConstructionTest, AnItemIsAnnouncedOnlyTheFirstTimeItEntersTheStock) {
    mItems->AddItem(Item::IronAxe, 1);
    EXPECT_TRUE(mItems->TryRemoveItem(Item::IronAxe, 1));  // given to a worker
    mItems->AddItem(Item::IronAxe, 1);                    // and handed back
    EXPECT_EQ(messages->shownMessages, std::vector<MessageNames>{MessageNames::AxeCrafted});
    EXPECT_EQ(music->items, std::vector<Item>{Item::IronAxe});
    EXPECT_EQ(tasks->clearPathChecks, 1);
    mItems->AddItem(Item::Sickle, 1);  // no message of its own
    EXPECT_EQ(messages->shownMessages.size(), 1u);
    EXPECT_TRUE(At(mSlot->hasItemBeenDiscovered, Item::Sickle));
}

// The test calls CraftingComplete itself, in place of the panel's timer running out. StartCrafting
// hands over the duration from the item's data, and the item enters the stock on completion.
TEST_F(ConstructionTest, CraftingRunsOnThePanelsTimerAndAddsOneItem) {
    At(mItems->ItemsData, Item::Cart).craftBaseDuration = 6.0f;
    mSlot->gameDays = 2;
    mItems->StartCrafting(Item::Cart);
    ASSERT_EQ(craftingPanel->craftingStarted.size(), 1u);
    EXPECT_EQ(craftingPanel->craftingStarted[0].duration, 6.0f);
    mItems->CraftingComplete(Item::Cart);
    EXPECT_EQ(craftingPanel->craftingDone, std::vector<Item>{Item::Cart});
    EXPECT_EQ(mItems->GetQuantity(Item::Cart), 1);
    // Compared as exact JSON: this event's key is ItemName with a capital I, unlike buildingName
    // in the building event.
    const std::vector<nlohmann::json> crafted = {{{"ItemName", "Cart"}, {"dayNumber", 2}}};
    EXPECT_EQ(Events("ItemCrafted"), crafted);
}

TEST_F(ConstructionTest, ASecondaryKindCountsAsTheItemsKind) {
    Items& bag = At(mItems->ItemsData, Item::LeatherBag);
    bag.myType = ItemType::Bag;
    bag.hasSecondaryType = true;
    bag.mySecondaryType = ItemType::Cart;
    EXPECT_TRUE(mItems->IsOfType(Item::LeatherBag, ItemType::Cart));
    EXPECT_FALSE(mItems->HaveItemsOfType(ItemType::Cart));  // none in stock
    mItems->AddItem(Item::LeatherBag, 1);
    EXPECT_TRUE(mItems->HaveItemsOfType(ItemType::Cart));
    // The flag decides, not the stored value: mySecondaryType still says Cart here, but it no
    // longer counts.
    bag.hasSecondaryType = false;
    EXPECT_FALSE(mItems->IsOfType(Item::LeatherBag, ItemType::Cart));
}

}  // namespace
}  // namespace game
