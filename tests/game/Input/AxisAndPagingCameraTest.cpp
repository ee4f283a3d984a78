/*
 * Drives the camera along the strip of areas by an axis and by paging, and checks which controller
 * a change of input mode leaves switched on. The two fixtures put their controller on the shared
 * camera, hand it the left and right indicators and run a frame before a test begins. The tests
 * then feed the axis, the pointer or a release speed, advance frames, and read back the state, the
 * camera's x and the indicators. How far the camera may go depends on the areas held in the save,
 * so the Cave is unlocked before a move that should reach it.
 */
#include "engine/Tween/TweenManager.h"
#include "game/Input/CameraTestSupport.h"
#include "game/Input/DragCamera.h"
#include "game/Input/InputManager.h"
#include "game/Input/MoveCamera.h"
#include "game/Input/SwipeToMoveCamera.h"

namespace game {
namespace {

class MoveCameraTest : public cameratest::CameraTest {
protected:
    MoveCameraTest() {
        move = &camera->AddComponent<MoveCamera>();
        move->leftButton = left;
        move->rightButton = right;
        Unlock(GameArea::Cave);
        Frames(1);
    }
    // The axis value is static and would outlive the test, so it is put back to zero here, before
    // the base fixture resets the input.
    ~MoveCameraTest() override { engine::Input::SetAxis(MoveCamera::kAxis, 0.0f); }
    MoveCamera* move = nullptr;
};

TEST_F(MoveCameraTest, TheAxisMovesAtSpeedUpToTheDeviationAndSpringsBackWhenLetGo) {
    engine::Input::SetAxis(MoveCamera::kAxis, 1.0f);
    Frames(30);  // half a second at 2 units a second
    EXPECT_EQ(move->currentState, PageState::Dragging);
    EXPECT_NEAR(X(), 1.0f, 1e-3f);
    EXPECT_FALSE(right->activeSelf() && left->activeSelf());
    // Thirty seconds at 2 units a second would cover 60 units, well past the 41 that remain, so it
    // is the limit that stops the camera.
    Frames(60 * 30);
    EXPECT_FLOAT_EQ(X(), 42.0f);  // the Cave, and 2 beyond
    engine::Input::SetAxis(MoveCamera::kAxis, 0.0f);
    Frames(1);
    EXPECT_EQ(move->currentState, PageState::JumpingToNewPos);
    Frames(30);
    EXPECT_EQ(move->currentState, PageState::Stable);
    EXPECT_FLOAT_EQ(X(), 40.0f);
    Frames(1);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());

    engine::Input::SetAxis(MoveCamera::kAxis, -0.5f);
    // Long enough even at half speed: 60 seconds at 1 unit a second is 60 units, and the way from
    // 40 to -2 is 42.
    Frames(60 * 60);
    EXPECT_FLOAT_EQ(X(), -2.0f);
}

class PagingCameraTest : public cameratest::CameraTest {
protected:
    PagingCameraTest() {
        paging = &camera->AddComponent<SwipeToMoveCamera>();
        paging->leftButton = left;
        paging->rightButton = right;
        Frames(1);
    }
    void Settle() { Frames(600); }
    SwipeToMoveCamera* paging = nullptr;
};

TEST_F(PagingCameraTest, AReleaseTurnsThePageOnlyTowardsAnUnlockedNeighbour) {
    // The flicks start 3 units from home, so their speed decides and not the place. The slow
    // releases are decided by distance: 24 is 16 from the Cave and 24 from home, while 12 is
    // nearer home.
    const struct {
        const char* what;
        bool caveOpen;
        float cameraAt;   // where the drag left the camera
        float speed;      // of the release, pixels per second
        SpatialIndices ends;
        float endX;
    } cases[] = {
        {"a flick to the left brings in the Cave", true, 3.0f, -900.0f, SpatialIndices::Right, 40.0f},
        {"a flick towards a locked area springs back", false, 3.0f, -900.0f, SpatialIndices::Center, 0.0f},
        {"a flick towards no area springs back", true, -3.0f, 900.0f, SpatialIndices::Center, 0.0f},
        {"a slow release nearer the Cave moves on", true, 24.0f, -50.0f, SpatialIndices::Right, 40.0f},
        {"a slow release nearer home goes back", true, 12.0f, -50.0f, SpatialIndices::Center, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.caveOpen && !areas->GetIsUnlocked(GameArea::Cave)) Unlock(GameArea::Cave);
        // Closes the Cave again directly in the save, because the case before has opened it; the
        // next case then unlocks it anew.
        if (!c.caveOpen) At(SaveLoadUtility::CurrentSaveSlot()->capturedAreas, GameArea::Cave) = false;
        // An earlier case may have ended on the Cave, so page, state and place are all set back
        // before the release.
        paging->currentIndex = SpatialIndices::Center;
        paging->currentState = PageState::Dragging;
        PlaceAt(c.cameraAt);
        paging->OnRelease(c.speed);
        EXPECT_NE(paging->currentState, PageState::Stable);
        Settle();
        EXPECT_EQ(paging->currentState, PageState::Stable);
        EXPECT_EQ(paging->currentIndex, c.ends);
        EXPECT_FLOAT_EQ(X(), c.endX);
    }
}

TEST_F(PagingCameraTest, ADragMovesOnlyBetweenTheNeighboursAndShowsTheWayAtRest) {
    Unlock(GameArea::Cave);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());  // the River is still locked
    Press(1000.0f);
    Move(-100.0f, 5);  // 2.2 units a frame towards the Cave
    EXPECT_FALSE(right->activeSelf());
    EXPECT_NEAR(X(), 11.0f, 1e-3f);
    Move(100.0f, 10);  // with no area to the left of home the drag cannot turn back
    EXPECT_NEAR(X(), 11.0f, 1e-3f);
    // Unhindered, 30 frames of 2.2 units would add 66 to the 11 already covered and overshoot the
    // Cave at 40.
    Move(-100.0f, 30);  // nor reach the Cave itself while dragging
    EXPECT_LT(X(), 40.0f);
    Lift();
    Settle();
    EXPECT_EQ(paging->currentIndex, SpatialIndices::Right);
    EXPECT_FLOAT_EQ(X(), 40.0f);
    EXPECT_TRUE(left->activeSelf());  // the Shelter lies to the left
}

TEST_F(PagingCameraTest, InputManagerGivesTouchPlayTheDragCameraAndGamepadPlayTheAxisCamera) {
    // The paging camera from the fixture sits on the same object and would move it too.
    paging->SetEnabled(false);
    auto& drag = camera->AddComponent<DragCamera>();
    auto& move = camera->AddComponent<MoveCamera>();
    engine::GameObject& padLeft = scene().CreateObject("PadLeft", camera);
    move.leftButton = &padLeft;
    drag.leftButton = left;
    auto& input = scene().CreateObject("Input").AddComponent<InputManager>();
    input.swipeMovement = &drag;
    input.controllerMovement = &move;
    bool gamepad = false;
    input.gamepadMode = [&gamepad] { return gamepad; };
    const struct {
        bool gamepad;
        bool dragOn, moveOn;
        bool dragIndicatorShown, moveIndicatorShown;
    } cases[] = {{false, true, false, true, false}, {true, false, true, false, true}, {false, true, false, true, false}};
    for (const auto& c : cases) {
        gamepad = c.gamepad;
        // Both indicators are switched on first, so the one found hidden afterwards was hidden by
        // OnResume. The third case goes back to touch to show that the switch works both ways.
        left->SetActive(true);
        padLeft.SetActive(true);
        input.OnResume();
        EXPECT_EQ(drag.enabled(), c.dragOn);
        EXPECT_EQ(move.enabled(), c.moveOn);
        EXPECT_EQ(left->activeSelf(), c.dragIndicatorShown);
        EXPECT_EQ(padLeft.activeSelf(), c.moveIndicatorShown);
    }
}

}  // namespace
}  // namespace game
