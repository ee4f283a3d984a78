/*
 * Checks how the settlement's areas are restored from a save slot, unlocked, measured and watched
 * for monsters. MakeAreas lays out four areas, each with a position object and a trigger box, and
 * hands them to GameAreas; the first frame then unlocks what the slot holds and leaves one trigger
 * active, that of the last unlocked area. Anything a test wants restored must therefore be in the
 * slot before that frame. Later questions about edges are answered from the slot's current flags.
 */
#include "game/World/GameAreas.h"

#include "engine/Physics/TriggerBox2D.h"
#include "game/Actions/ActionFactory.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/SettlementTrigger.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

class GameAreasTest : public worldtest::WorldTest {
protected:
    GameAreasTest() { AddReceivers(); }

    // Areas 40 units apart; each trigger a box of its own width, centred on its area.
    GameAreas& MakeAreas(PerMember<GameArea, SpatialIndices> sides, PerMember<GameArea, float> widths) {
        // Listed in area order: Shelter at 0, Cave at 40 to the right, River at -40 to the left,
        // Temple at 80 to the far right. The sides given by the caller are separate data and are
        // not derived from these positions.
        const PerMember<GameArea, float> centres{0.0f, 40.0f, -40.0f, 80.0f};
        GameAreas& areas = Add<GameAreas>("Areas");
        for (GameArea area : AllMembers<GameArea>()) {
            engine::GameObject& position = scene().CreateObject(std::string(EnumName(area)));
            position.transform().localPosition = {At(centres, area), 0.0f, 0.0f};
            engine::GameObject& trigger = scene().CreateObject("Trigger" + std::string(EnumName(area)));
            trigger.transform().localPosition = {At(centres, area), 0.0f, 0.0f};
            trigger.AddComponent<engine::TriggerBox2D>(engine::Vector2{At(widths, area), 4.0f}, engine::Vector2{});
            trigger.AddComponent<SettlementTrigger>();
            At(areas.positions, area) = &position;
            At(areas.triggers, area) = &trigger;
        }
        areas.spatialIndex = sides;
        return areas;
    }
    // Every width is different, so a measured extent shows which trigger it came from: the Shelter
    // box reaches 10 to each side of its centre, the Cave box 50.
    GameAreas& StandardAreas() {
        return MakeAreas({SpatialIndices::Center, SpatialIndices::Right, SpatialIndices::Left, SpatialIndices::FarRight},
                         {20.0f, 100.0f, 140.0f, 200.0f});
    }
    // One flag per area, in area order, so the expected lists read Shelter, Cave, River, Temple.
    static std::vector<bool> ActiveTriggers(const GameAreas& areas) {
        std::vector<bool> active;
        for (const engine::GameObject* trigger : areas.triggers) active.push_back(trigger->activeSelf());
        return active;
    }
};

TEST_F(GameAreasTest, ASlotWithTheCaveUnlockedRestoresTheCaveTriggerAndItsExtents) {
    SaveData& slot = NewGame();
    // Set before the first frame, because that is when the areas are restored from the slot.
    At(slot.capturedAreas, GameArea::Cave) = true;
    GameAreas& areas = StandardAreas();
    Frames(1);
    EXPECT_EQ(ActiveTriggers(areas), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(areas.LastUnlocked(), GameArea::Cave);
    // An extent is the area's centre plus or minus half its trigger's width: the Cave at 40 with a
    // width of 100 gives 90 and -10.
    EXPECT_FLOAT_EQ(areas.GetAreaRightExtent(), 40.0f + 50.0f);
    EXPECT_FLOAT_EQ(areas.GetAreaLeftExtent(), 40.0f - 50.0f);
    // Restoring unlocks each held area again, in area order.
    const std::vector<nlohmann::json> unlocked = Events("areaUnlocked");
    // Two events, because a new slot already holds the Shelter; it comes first, which puts the
    // Cave at index 1.
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(unlocked[1]["areaName"], "Cave");
}

// The last unlocked area is the furthest one in area order, as the flags keep no record of when
// each was set. The outermost areas go by side, and gaps do not matter: with the Temple held but
// not the Cave, the Temple is still the right edge.
TEST_F(GameAreasTest, TheEdgesOfTheSettlementFollowTheUnlockedAreas) {
    struct Case {
        std::vector<GameArea> unlocked;
        GameArea last;
        GameArea leftMost;
        GameArea rightMost;
    };
    const Case cases[] = {
        {{}, GameArea::Shelter, GameArea::Shelter, GameArea::Shelter},
        {{GameArea::River}, GameArea::River, GameArea::River, GameArea::Shelter},
        {{GameArea::Cave, GameArea::River}, GameArea::River, GameArea::River, GameArea::Cave},
        {{GameArea::Temple}, GameArea::Temple, GameArea::Shelter, GameArea::Temple},
    };
    SaveData& slot = NewGame();
    GameAreas& areas = StandardAreas();
    Frames(1);
    for (const Case& c : cases) {
        // Puts back a new slot's flags, the Shelter alone, so that areas from the previous case do
        // not leak into this one. No frame is needed, since the answers are read from the slot on
        // each call.
        slot.capturedAreas = SaveData::NewSlot(false, "").capturedAreas;
        for (GameArea area : c.unlocked) At(slot.capturedAreas, area) = true;
        EXPECT_EQ(areas.LastUnlocked(), c.last);
        EXPECT_EQ(areas.GetLeftMostArea(), c.leftMost);
        EXPECT_EQ(areas.GetRightMostArea(), c.rightMost);
    }
}

TEST_F(GameAreasTest, UnlockingAnAreaSwitchesToItsTriggerRecordsItAndTellsEveryone) {
    SaveData& slot = NewGame();
    slot.gameDays = 6;
    GameAreas& areas = StandardAreas();
    Frames(1);
    // Reading the events also uses them up. Without this call the Shelter's event from the restore
    // would be counted below and the size would be 2.
    Events("areaUnlocked");
    int announced = 0;
    engine::Subscription subscription = GameAreas::OnAreaUnlock.Subscribe([&] { ++announced; });
    // The River is opened while the Cave is still locked: UnlockArea asks for no particular order.
    areas.UnlockArea(GameArea::River);
    EXPECT_TRUE(slot.isAreaCaptured(GameArea::River));
    EXPECT_EQ(ActiveTriggers(areas), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(announced, 1);
    const std::vector<nlohmann::json> unlocked = Events("areaUnlocked");
    ASSERT_EQ(unlocked.size(), 1u);
    EXPECT_EQ(unlocked[0], (nlohmann::json{{"areaName", "River"}, {"dayNumber", 6}}));
}

TEST_F(GameAreasTest, AskingForAMissingSideLogsTheErrorAndAnswersItsValue) {
    NewGame();
    // Cave and Temple both claim the right side and nobody has the far right, which sets up the
    // duplicate and the missing side. The widths play no part.
    GameAreas& areas = MakeAreas(
        {SpatialIndices::Center, SpatialIndices::Right, SpatialIndices::Left, SpatialIndices::Right}, {1, 1, 1, 1});
    EXPECT_TRUE(areas.HasAreaWithSpatialIndex(SpatialIndices::Left));
    EXPECT_EQ(areas.GetAreaWithSpatialIndex(SpatialIndices::Right), GameArea::Cave);  // the first of two
    EXPECT_FALSE(areas.HasAreaWithSpatialIndex(SpatialIndices::FarRight));
    Logged("");
    // The call still returns a number in the form of an area, so the result alone does not tell a
    // caller that the side was missing.
    EXPECT_EQ(static_cast<int>(areas.GetAreaWithSpatialIndex(SpatialIndices::FarRight)), 2);
    EXPECT_TRUE(Logged("trying to get area which does not exist. make call to HasAreaWithSpatialIndex to check first."));
}

TEST_F(GameAreasTest, MonstersEnteringAndLeavingTheSettledLandAreReported) {
    NewGame();
    StandardAreas();
    // Leaves just the Shelter's trigger active. The wolf's outside spot at 30 lies within the Cave
    // box, which spans -10 to 90, so the test depends on that trigger being off.
    Frames(1);
    engine::GameObject& wolf = scene().CreateObject("Wolf");
    wolf.AddComponent<engine::TriggerBox2D>(engine::Vector2{1.0f, 1.0f}, engine::Vector2{});
    wolf.AddComponent<EnemyAI>(ActionFactory::CreateMonsterActions());
    engine::GameObject& rock = scene().CreateObject("Rock");
    // The rock has a box like the wolf's but no EnemyAI, and that component is what makes a
    // visitor count as a monster.
    rock.AddComponent<engine::TriggerBox2D>(engine::Vector2{1.0f, 1.0f}, engine::Vector2{});
    wolf.transform().localPosition = {30.0f, 0.0f, 0.0f};  // outside the Shelter box (-10..10)
    Frames(1);
    EXPECT_TRUE(enemies->GetAttackingEnemies().empty());
    // The box of width 1 now spans 4.5 to 5.5, well inside the Shelter's. Each move needs a frame
    // before the overlap is noticed.
    wolf.transform().localPosition = {5.0f, 0.0f, 0.0f};
    Frames(1);
    EXPECT_EQ(enemies->GetAttackingEnemies(), std::vector<engine::GameObject*>{&wolf});  // the rock is nobody
    wolf.transform().localPosition = {30.0f, 0.0f, 0.0f};
    Frames(1);
    EXPECT_TRUE(enemies->GetAttackingEnemies().empty());
}

}  // namespace
}  // namespace game
