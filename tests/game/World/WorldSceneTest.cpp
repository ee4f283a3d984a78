/*
 * Loads the real village scene and checks that its managers register, that its buildings and areas
 * are in place and that the first frames bring a dawn. Each test starts a game before loading,
 * because the day count lives in the save slot. The managers of the village go when the scene is
 * left, while the slot and its SaveLoadUtility stay, which is what lets the days add up over
 * several visits.
 */
#include "game/Scenes/WorldScene.h"

#include "engine/Physics/TriggerBox2D.h"
#include "game/World/BuildingClick.h"
#include "game/World/BuildingsManager.h"
#include "game/World/DayNightController.h"
#include "game/World/GameAreas.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"
#include "game/World/ResourceManager.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

class WorldSceneTest : public worldtest::WorldTest {
protected:
    WorldSceneTest() {
        mEngine.scenes().Register("world", BuildWorldScene);
        mEngine.scenes().Register("Elsewhere", [](engine::Scene&) {});
    }
};

TEST_F(WorldSceneTest, TheVillageIsBuiltFromItsLayoutAndTheManagersRegister) {
    NewGame();
    // Loads at once, so the accessors can be checked before a frame has run; the dawn needs the
    // frames further down.
    mEngine.scenes().LoadSceneNow("world");
    ASSERT_NE(BuildingsManager::GetInstance(), nullptr);
    ASSERT_NE(ItemsManager::GetInstance(), nullptr);
    ASSERT_NE(JobManager::GetInstance(), nullptr);
    ASSERT_NE(ResourceManager::GetInstance(), nullptr);
    ASSERT_NE(DayNightController::GetInstance(), nullptr);
    GameAreas* areas = GameAreas::GetInstance();
    ASSERT_NE(areas, nullptr);
    // The fixture already has a save manager, and the village must go on using it instead of
    // putting its own in place.
    EXPECT_EQ(SaveLoadUtility::GetInstance(), &saves());

    // Every building has its object, in its area; the forest and the first shelter are found.
    for (Building building : AllMembers<Building>()) {
        BuildingClick* click = BuildingsManager::GetInstance()->GetBuilding(building);
        ASSERT_NE(click, nullptr) << EnumName(building);
        EXPECT_EQ(click->gameObject().name(), EnumName(building));
    }
    EXPECT_EQ(ResourceManager::GetInstance()->shelterPos->assignedBuilding, Building::Shelter);
    EXPECT_FALSE(ResourceManager::forest.empty());
    EXPECT_EQ(areas->GetAreaWithSpatialIndex(SpatialIndices::FarRight), GameArea::Temple);
    EXPECT_EQ(areas->GetAreaWithSpatialIndex(SpatialIndices::Left), GameArea::River);

    // The first frames: the Shelter trigger alone is active, and the first dawn comes.
    Frames(2);
    EXPECT_TRUE(At(areas->triggers, GameArea::Shelter)->activeSelf());
    EXPECT_FALSE(At(areas->triggers, GameArea::Cave)->activeSelf());
    EXPECT_EQ(DayNightController::GetInstance()->GetCurrentDayPhase(), DayPhase::Dawn);
    EXPECT_EQ(SaveLoadUtility::CurrentSaveSlot()->gameDays, 1);

    // Leaving the village clears every accessor; the save slots stay.
    mEngine.scenes().LoadScene("Elsewhere");
    Frames(1);
    EXPECT_EQ(BuildingsManager::GetInstance(), nullptr);
    EXPECT_EQ(GameAreas::GetInstance(), nullptr);
    EXPECT_EQ(DayNightController::GetInstance(), nullptr);
    EXPECT_EQ(ResourceManager::GetInstance(), nullptr);
    // The forest list is static and outlives the scene, so it has to be emptied on leaving.
    EXPECT_TRUE(ResourceManager::forest.empty());
    EXPECT_EQ(SaveLoadUtility::GetInstance(), &saves());
}

TEST_F(WorldSceneTest, EachVisitToTheVillageIsANewDawn) {
    NewGame();
    for (int visit = 1; visit <= 3; ++visit) {
        mEngine.scenes().LoadScene("world");
        Frames(3);
        // A new slot starts at day 0 and each visit adds one dawn, also when the village is loaded
        // over itself: 1, 2, 3.
        EXPECT_EQ(SaveLoadUtility::CurrentSaveSlot()->gameDays, visit);
    }
}

}  // namespace
}  // namespace game
