// Taps on the village's buildings: a tap on a standing building reaches it;
// one on a building site reaches nothing until the site stands; a drag of
// the camera that starts on a building is no tap.

#include <gtest/gtest.h>

#include "engine/Input/Input.h"
#include "engine/Physics/TriggerBox2D.h"
#include "engine/Render/Camera.h"
#include "engine/UI/Canvas.h"
#include "game/Input/BuildingTouch.h"
#include "game/Scenes/WorldScene.h"
#include "game/World/BuildingClick.h"
#include "game/World/WorldTestSupport.h"

namespace game {
namespace {

class BuildingTouchTest : public worldtest::WorldTest {
protected:
    // A new game whose slot has the Hearthglow standing.
    BuildingTouchTest() {
        mEngine.scenes().Register("world", BuildWorldScene);
        At(NewGame().isBuilt, game::Building::Hearthglow) = true;
        mEngine.scenes().LoadSceneNow("world");
        Frames(3);
    }
    ~BuildingTouchTest() override { engine::Input::Reset(); }

    BuildingClick& Building(game::Building which) {
        for (BuildingClick* click : scene().FindObjectsOfType<BuildingClick>(true)) {
            if (click->assignedBuilding == which) return *click;
        }
        ADD_FAILURE() << "no building " << static_cast<int>(which);
        return *scene().FindObjectsOfType<BuildingClick>(true).front();
    }
    // The screen point at the middle of the building's touch area.
    static engine::Vector2 Middle(const BuildingClick& building) {
        const engine::Rect box = building.mCollider->WorldBounds();
        return engine::Camera::main()
            ->MappingFor(engine::Canvas::screenMetrics().size)
            .WorldToScreen({(box.minX + box.maxX) * 0.5f, (box.minY + box.maxY) * 0.5f});
    }
    void Tap(engine::Vector2 at, engine::Vector2 releaseAt) {
        engine::Input::PointerDown(at);
        Frames(1);
        engine::Input::PointerMove(releaseAt);
        Frames(1);
        engine::Input::PointerUp(releaseAt);
        Frames(1);
    }
    void Tap(engine::Vector2 at) { Tap(at, at); }
};

TEST_F(BuildingTouchTest, ATapReachesTheBuildingThatStands) {
    BuildingClick& fire = Building(game::Building::Hearthglow);
    ASSERT_NE(fire.mCollider, nullptr);
    ASSERT_TRUE(fire.touchable());
    EXPECT_GT(fire.mCollider->size.x, 1.0f) << "the touch area is the size of the standing picture";
    const engine::Vector2 middle = Middle(fire);
    EXPECT_EQ(BuildingTouch::BuildingAt(middle), &fire);
    Tap(middle);
    EXPECT_EQ(fire.touches(), 1);
    EXPECT_TRUE(Logged("'Hearthglow' was touched"));

    Tap(middle, {middle.x + 200.0f, middle.y});  // the camera dragged
    EXPECT_EQ(fire.touches(), 1) << "a drag is no tap";
}

TEST_F(BuildingTouchTest, ABuildingSiteTakesNoTapUntilItStands) {
    BuildingClick& farm = Building(game::Building::Farm);
    ASSERT_FALSE(farm.touchable());
    const engine::Vector2 middle = Middle(farm);
    Tap(middle);
    EXPECT_EQ(farm.touches(), 0) << "a ghost";
    farm.StartBuilding(1.0f);
    Tap(middle);
    EXPECT_EQ(farm.touches(), 0) << "a building site";
    Frames(60);
    ASSERT_TRUE(farm.touchable());
    Tap(middle);
    EXPECT_EQ(farm.touches(), 1) << "standing";
}

}  // namespace
}  // namespace game
