/*
 * Checks that the shipped tables and village layout load cleanly and fit together, then how the
 * table reader copes with malformed records. The fixture loads everything afresh for each of its
 * tests; the two DataTablesTest cases feed the reader handmade JSON instead. Both lean on the
 * engine's log, which is shared by the whole process: it is drained before loading, so that the
 * lines found afterwards belong to that load, and its stderr level is put back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "game/World/DataTables.h"
#include "game/World/WorldLayout.h"

namespace game {
namespace {

// Holds the content as the game would load it, with no scene or managers, so the tests reason on
// the data alone.
class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        // Silences stderr only; messages are still collected for Drain. The drain that follows
        // throws away lines left by earlier tests, so what remains after the constructor comes
        // from these four loads.
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        engine::Log::Drain();
        buildings = DataTables::LoadBuildings();
        items = DataTables::LoadItems();
        jobs = DataTables::LoadJobs();
        layout = WorldLayout::Load();
    }
    // The level outlives the fixture, so without this the tests that run later would stay silent.
    ~ContentTest() override { engine::Log::SetStderrLevel(engine::LogLevel::Info); }

    PerMember<Building, Buildings> buildings{};
    PerMember<Item, Items> items{};
    PerMember<Job, JobData> jobs{};
    WorldLayout layout;
};

TEST_F(ContentTest, TheShippedTablesAndVillageLoadWithoutASingleFault) {
    // Read before anything else in the test, while the log holds just the constructor's loads.
    EXPECT_EQ(engine::Log::Drain(), std::vector<std::string>{});
    EXPECT_EQ(layout.CheckBuildingsInTheirAreas(buildings), 0);
    EXPECT_EQ(At(layout.areas, GameArea::Temple).spatialIndex, SpatialIndices::FarRight);
    EXPECT_EQ(At(layout.areas, GameArea::Cave).spatialIndex, SpatialIndices::Right);
    EXPECT_EQ(At(layout.areas, GameArea::River).spatialIndex, SpatialIndices::Left);
    EXPECT_EQ(At(layout.areas, GameArea::Shelter).spatialIndex, SpatialIndices::Center);
    // The positions must agree with the indices above: the River lies left of the Shelter, and the
    // Temple beyond the Cave.
    EXPECT_LT(At(layout.areas, GameArea::River).position, At(layout.areas, GameArea::Shelter).position);
    EXPECT_GT(At(layout.areas, GameArea::Temple).position, At(layout.areas, GameArea::Cave).position);
    EXPECT_FALSE(layout.trees.empty());
    // Every icon names a picture the art ships.
    for (Resource resource : AllMembers<Resource>()) {
        // A regular file is demanded, not mere existence, so an icon name left blank fails as
        // well: its path would be the art folder.
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::Assets::Path("art/" + At(layout.resourceIcons, resource))))
            << EnumName(resource);
    }
    for (Item item : AllMembers<Item>()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::Assets::Path("art/" + At(items, item).iconSprite)))
            << EnumName(item);
    }
}

// The settled land (the areas unlocked so far, in play order) lies inside the
// settlement box of the last of them, so that every body on it is counted.
TEST_F(ContentTest, EachSettlementBoxCoversTheLandSettledByThen) {
    // The order matters, as each area is judged together with those before it. It is written out
    // by hand and has to follow the order in which play opens them.
    const GameArea order[] = {GameArea::Shelter, GameArea::Cave, GameArea::River, GameArea::Temple};
    float left = At(layout.areas, GameArea::Shelter).left;
    float right = At(layout.areas, GameArea::Shelter).right;
    for (GameArea area : order) {
        const AreaLayout& data = At(layout.areas, area);
        // The span is widened before the checks, so an area's own land must fit in its box too.
        left = std::min(left, data.left);
        right = std::max(right, data.right);
        // The box is centred on the area's position with half its width on each side: at position
        // 10 with width 40 it reaches from -10 to 30.
        EXPECT_LE(data.position - data.triggerWidth / 2, left) << EnumName(area);
        EXPECT_GE(data.position + data.triggerWidth / 2, right) << EnumName(area);
    }
}

// Plays the rules forward on the tables alone: what stands, which areas are
// open and which resources have a source, until nothing more can be reached.
// Every building, item and job must be reached, with the titan's temple last.
TEST_F(ContentTest, EveryBuildingItemAndJobIsReachableFromANewGame) {
    std::set<Building> built{Building::Shelter};
    std::set<GameArea> open{GameArea::Shelter};
    // The player gathers wood from the first moment and skins the beasts killed at night.
    std::set<Resource> sources{Resource::Wood, Resource::Skin};
    // Filled by the loop below. Like the other sets it only grows, so nothing once reached is lost
    // again.
    std::set<Item> craftable;
    // Every pair is paid, counted or not: each must have a source.
    auto covered = [&](std::initializer_list<std::pair<Resource, int>> pairs) {
        // A pair with quantity 0 is free whatever resource it names. Beyond that the amount plays
        // no part: a resource with a source is taken to be obtainable in any quantity.
        for (const auto& [resource, quantity] : pairs) {
            if (quantity > 0 && !sources.contains(resource)) return false;
        }
        return true;
    };
    // Repeats until a pass adds no building and no item. A building added in one pass yields its
    // resources only in the next, so stopping earlier could miss what they pay for. The sets are
    // bounded by their enums, so the loop must end.
    for (bool progress = true; progress;) {
        progress = false;
        // What a standing building yields, as the work actions and trade give it.
        auto yields = [&](Building b, std::initializer_list<Resource> out) {
            // Does nothing until the building stands, so each call can be repeated in every pass.
            if (built.contains(b)) sources.insert(out);
        };
        yields(Building::Hearthglow, {Resource::Wood});  // wood gatherers come with the fire
        yields(Building::Farm, {Resource::Food});
        yields(Building::Pasture, {Resource::Skin});
        yields(Building::Tannery, {Resource::Leather});
        yields(Building::IronMine, {Resource::Iron, Resource::Gems});
        yields(Building::CoalMine, {Resource::Coal, Resource::MeteorShards});
        yields(Building::Steelworks, {Resource::Steel});
        if (craftable.contains(Item::WoodenShip)) sources.insert(Resource::AncientText);  // the first city
        // Must follow the line above. If the text were added later in the pass, and that pass
        // brought no new building or item, the loop would end without the sun stone.
        if (sources.contains(Resource::AncientText)) yields(Building::AlchemistsCauldron, {Resource::SunStone});
        if (built.contains(Building::WoodenBridge)) open.insert(GameArea::Cave);
        if (craftable.contains(Item::IronAxe)) open.insert(GameArea::River);
        // The temple gate: warriors and an alchemist clear the dungeon's stone script.
        if (craftable.contains(Item::IronArmor) && craftable.contains(Item::HuntingBow) &&
            sources.contains(Resource::SunStone)) {
            open.insert(GameArea::Temple);
        }
        for (Building b : AllMembers<Building>()) {
            const Buildings& data = At(buildings, b);
            // The areas were brought up to date earlier in this pass, so a newly opened one can be
            // built on at once.
            if (built.contains(b) || !open.contains(data.buildingArea)) continue;
            if (data.isAnotherBuildingARequirement && !built.contains(data.requiredBuilding)) continue;
            if (!covered({{data.buildingResource1, data.quantity1},
                             {data.buildingResource2, data.quantity2},
                             {data.buildingResource3, data.quantity3}})) {
                continue;
            }
            // The insertion stands on the left of the "or" on purpose: the other way round, it
            // would be skipped once progress was true.
            progress = built.insert(b).second || progress;
        }
        for (Item i : AllMembers<Item>()) {
            const Items& data = At(items, i);
            // Runs after the buildings, so an item can become craftable in the same pass as its
            // workshop.
            if (craftable.contains(i) || !built.contains(data.requiredBuilding)) continue;
            if (!covered({{data.craftingResource1, data.quantity1},
                          {data.craftingResource2, data.quantity2},
                          {data.craftingResource3, data.quantity3}})) {
                continue;
            }
            progress = craftable.insert(i).second || progress;
        }
    }
    // Each set holds a member once, so a size equal to the enum's count means that none is
    // missing.
    EXPECT_EQ(built.size(), EnumCount<Building>);
    EXPECT_EQ(craftable.size(), EnumCount<Item>);
    EXPECT_EQ(open.size(), EnumCount<GameArea>);
    // Jobs stay out of the loop because they unlock nothing in it; the final sets are enough to
    // judge them.
    for (Job j : AllMembers<Job>()) {
        EXPECT_TRUE(built.contains(At(jobs, j).requiredBuilding)) << EnumName(j);
        if (At(jobs, j).requiresItem == JobRequirement::Item) {
            EXPECT_TRUE(craftable.contains(At(jobs, j).requiredItem)) << EnumName(j);
        }
    }
    EXPECT_FALSE(sources.contains(Resource::Herbs));
    // A building priced in herbs would already fail the count above, but without saying why. This
    // names it. Herbs at quantity 0 are allowed.
    for (Building b : AllMembers<Building>()) {
        const Buildings& data = At(buildings, b);
        for (auto [resource, quantity] : {std::pair{data.buildingResource1, data.quantity1},
                                          std::pair{data.buildingResource2, data.quantity2},
                                          std::pair{data.buildingResource3, data.quantity3}}) {
            EXPECT_FALSE(resource == Resource::Herbs && quantity > 0) << EnumName(b) << " costs herbs, which no rule yields";
        }
    }
}

// Every job that takes an item can hold it, and every working job works some
// phases without tiring itself out: two phases awake a day, as the energy
// ladder allows.
TEST_F(ContentTest, JobsHoldWhatTheyNeedAndWorkTwoPhases) {
    for (Job j : AllMembers<Job>()) {
        const JobData& job = At(jobs, j);
        if (job.requiresItem == JobRequirement::Item) {
            const Items& item = At(items, job.requiredItem);
            const ItemSlot slot = item.slotTaken;
            // Any slot other than the hands and the carried item falls through to armor.
            const bool slotUsed = slot == ItemSlot::RightHand   ? job.hasRightHandItem
                                  : slot == ItemSlot::LeftHand  ? job.hasLeftHandItem
                                  : slot == ItemSlot::CarryItem ? job.hasCarryItem
                                                                : job.hasArmorItem;
            // Uses the same order of slots as the flag above, so that the flag and the kind
            // describe the same slot.
            const ItemType kind = slot == ItemSlot::RightHand   ? job.rightHandItem
                                  : slot == ItemSlot::LeftHand  ? job.leftHandItem
                                  : slot == ItemSlot::CarryItem ? job.carryItem
                                                                : job.armorItem;
            // Either kind will do: an item that is a Bag first and a Cart second fits a slot meant
            // for a Cart.
            EXPECT_TRUE(slotUsed && (item.myType == kind || (item.hasSecondaryType && item.mySecondaryType == kind)))
                << EnumName(j) << " cannot hold its " << EnumName(job.requiredItem);
        }
        int phases = 0;
        // One flag per day phase; true, false, true, false makes 2.
        for (bool works : job.canWork) phases += works ? 1 : 0;
        // These three are exempt from the rule and may have any number of working phases.
        if (j != Job::Wanderer && j != Job::Thief && j != Job::Insane) {
            EXPECT_EQ(phases, 2) << EnumName(j);
        }
    }
}

TEST(DataTablesTest, ATableOfTheWrongLengthIsPutBackToTheMemberCountWithTheWarning) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    engine::Log::Drain();
    nlohmann::json records = nlohmann::json::array();
    // Records 1 to 17 carry their own number as quantity1, so a value read back later tells which
    // record it came from.
    for (int i = 0; i < 17; ++i) records.push_back({{"numberOfResourcesRequired", 1}, {"quantity1", i + 1}});
    records.push_back({{"quantity1", 99}});
    records.push_back({{"quantity1", 100}});  // a 19th record: dropped
    const PerMember<Building, Buildings> tooLong = DataTables::ReadBuildings({{"buildings", records}}, "long");
    // Takes off the 99 and the 100, leaving the table one record short.
    records.erase(records.end() - 2, records.end());  // 17 records
    const PerMember<Building, Buildings> tooShort = DataTables::ReadBuildings({{"buildings", records}}, "short");
    // Two faults in one document: a single job record, and only three flags in its canWork. Each
    // brings its own warning.
    const nlohmann::json jobs = {{"jobs", {{{"canWork", {true, false, true}}}}}};
    const PerMember<Job, JobData> jobTable = DataTables::ReadJobs(jobs, "jobs");

    const std::vector<std::string> lines = engine::Log::Drain();
    int warnings = 0;
    // The comparison adds 1 for a line that holds the warning and 0 otherwise, so other messages
    // do not disturb the count.
    for (const std::string& line : lines) warnings += line.find("Don't resize the array size!") != std::string::npos;
    EXPECT_EQ(warnings, 4);  // the long table, the short table, the jobs table, the short canWork
    EXPECT_EQ(At(tooLong, Building::RestoreTemple).quantity1, 99);
    // Shelter is the 17th member and still reads the 17th record: a short table is filled up at
    // its end and nothing shifts.
    EXPECT_EQ(At(tooShort, Building::Shelter).quantity1, 17);
    EXPECT_EQ(At(tooShort, Building::RestoreTemple).quantity1, 0);  // the missing record is a default one
    // The missing fourth flag becomes false and the three given ones keep their places.
    EXPECT_EQ(At(jobTable, Job::Wanderer).canWork, (PerMember<DayPhase, bool>{true, false, true, false}));
    // There is no fixture here to restore the level. The checks above are all EXPECTs, which carry
    // on after a failure, so this line is still reached.
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

TEST(DataTablesTest, AWrongValueInAContentRecordKeepsItsDefaultAndIsReported) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    engine::Log::Drain();
    nlohmann::json records = nlohmann::json::array();
    // Enough empty records for a full table, so no length warning joins the reports counted below.
    for (int i = 0; i < 14; ++i) records.push_back(nlohmann::json::object());
    // Two bad values beside a good one: the kind "Bow" and the duration "six" fall back to their
    // defaults, while the effectiveness of 14 is kept.
    records[3] = {{"name", "HuntingBow"}, {"myType", "Bow"}, {"effectiveness", 14}, {"craftBaseDuration", "six"}};
    records[4] = {{"name", "Torch"}};  // misplaced
    const PerMember<Item, Items> table = DataTables::ReadItems({{"items", records}}, "items");
    EXPECT_EQ(At(table, Item::HuntingBow).myType, ItemType::Torch);
    EXPECT_EQ(At(table, Item::HuntingBow).effectiveness, 14);
    EXPECT_EQ(At(table, Item::HuntingBow).craftBaseDuration, 0.0f);
    // One report each for the unknown kind, the duration that is not a number and the misplaced
    // name.
    EXPECT_EQ(engine::Log::Drain().size(), 3u);
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

}  // namespace
}  // namespace game
