#include "game/Input/DragCamera.h"

#include <cmath>

#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIImage.h"
#include "game/Input/CameraTestSupport.h"

namespace game {
namespace {

class DragCameraTest : public cameratest::CameraTest {
protected:
    DragCameraTest() {
        drag = &camera->AddComponent<DragCamera>();
        drag->leftButton = left;
        drag->rightButton = right;
        Frames(1);  // at rest: the limits are read
    }
    DragCamera* drag = nullptr;
};

TEST_F(DragCameraTest, DraggingMovesAgainstTheFingerAndPullsAtMostTheDeviationPastTheEnds) {
    Unlock(GameArea::Cave);  // the camera may go from the Shelter (0) to the Cave (40)
    EXPECT_FLOAT_EQ(drag->leftMostX, 0.0f);
    EXPECT_FLOAT_EQ(drag->rightMostX, 40.0f);

    Press(900.0f);
    EXPECT_EQ(drag->currentState, PageState::Dragging);
    EXPECT_EQ(drag->currentInputState, InputState::DownThisFrom);
    Move(-50.0f, 1);  // finger to the left: the village slides left, the camera right
    EXPECT_EQ(drag->currentInputState, InputState::IsHeldDown);
    EXPECT_FLOAT_EQ(drag->deltaPos, -50.0f);
    EXPECT_NEAR(X(), 1.0f, 0.01f);  // 50 pixels at 0.02 world units each
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());

    Move(-100.0f, 40);  // far past the Cave: held at 2 beyond it
    EXPECT_FLOAT_EQ(X(), 42.0f);
    Move(400.0f, 40);   // and back past the Shelter: held at 2 before it
    EXPECT_FLOAT_EQ(X(), -2.0f);
}

TEST_F(DragCameraTest, LetGoPastAnEndItSpringsBackAndRefreshesTheIndicators) {
    const struct {
        float finger;   // pixels per frame
        float end;      // where it comes to rest
        bool leftShown, rightShown;
    } cases[] = {{-40.0f, 0.0f, false, false},   // only the Shelter: both ends are its place
                 {+40.0f, 0.0f, false, false}};
    for (const auto& c : cases) {
        PlaceAt(0.0f);
        Press(500.0f);
        Move(c.finger, 10);
        EXPECT_NEAR(std::abs(X()), 2.0f, 1e-4f);
        Lift();
        EXPECT_EQ(drag->currentState, PageState::ResettingToOldPos);
        EXPECT_FLOAT_EQ(drag->moveTo, c.end);
        Frames(30);
        EXPECT_EQ(drag->currentState, PageState::Stable);
        EXPECT_FLOAT_EQ(X(), c.end);
        EXPECT_EQ(left->activeSelf(), c.leftShown);
        EXPECT_EQ(right->activeSelf(), c.rightShown);
    }
}

TEST_F(DragCameraTest, LetGoWithinTheLimitsItGlidesAndComesToRestInside) {
    Unlock(GameArea::Cave);
    Unlock(GameArea::River);
    PlaceAt(10.0f);
    Frames(1);
    Press(500.0f);
    Move(-30.0f, 5);
    const float released = X();
    Lift();
    // The finger went left: the speed is negative and the camera glides on to the right.
    EXPECT_EQ(drag->currentState, PageState::JumpingToNewPos);
    EXPECT_LT(drag->moveSpeed, 0.0f);
    Frames(200);
    EXPECT_EQ(drag->currentState, PageState::Stable);
    EXPECT_GT(X(), released);
    EXPECT_LE(X(), 40.0f);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());
}

TEST_F(DragCameraTest, AReleaseAtRestHasNoSpeedAndATouchOfNoTimeKeepsThePlace) {
    Unlock(GameArea::Cave);
    PlaceAt(20.0f);
    Frames(1);
    Press(500.0f);
    Move(-20.0f, 3);
    Move(0.0f, 1);  // the finger rests in the last frame
    const float rested = X();
    Lift();
    EXPECT_FLOAT_EQ(drag->moveSpeed, 0.0f);
    Frames(2);
    EXPECT_EQ(drag->currentState, PageState::Stable);
    EXPECT_FLOAT_EQ(X(), rested);

    // Down and up within one frame (a quick tap): no time passed, so no
    // speed, and the camera is at rest again at once, its limits and
    // indicators refreshed as before (a speed that is not a number would
    // keep it gliding for ever, deaf to areas unlocked later).
    engine::Input::PointerDown({600.0f, 300.0f});
    engine::Input::PointerUp({600.0f, 300.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(drag->moveSpeed, 0.0f);
    Frames(2);
    EXPECT_EQ(drag->currentState, PageState::Stable);
    EXPECT_FLOAT_EQ(X(), rested);
    Unlock(GameArea::River);
    Frames(1);
    EXPECT_FLOAT_EQ(drag->leftMostX, -40.0f) << "the limits follow an unlock after the tap";
}

TEST_F(DragCameraTest, AnAreaUnlockedWhileAtRestOpensTheWayAtOnce) {
    EXPECT_FALSE(right->activeSelf());
    Unlock(GameArea::Cave);
    EXPECT_FLOAT_EQ(drag->rightMostX, 40.0f);
    EXPECT_TRUE(right->activeSelf());
    EXPECT_FALSE(left->activeSelf());
    Unlock(GameArea::Temple);
    EXPECT_FLOAT_EQ(drag->rightMostX, 60.0f);
    Unlock(GameArea::River);
    EXPECT_FLOAT_EQ(drag->leftMostX, -40.0f);
    EXPECT_TRUE(left->activeSelf());
}

TEST_F(DragCameraTest, TouchesOnTheInterfaceNeverMoveItAndADragSlidingOntoItIsLetGo) {
    engine::Canvas::SetScreenMetrics({{1920, 1080}, 0.0f, {}});
    engine::GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::EventSystem>();
    engine::GameObject& panel = scene().CreateObject("Panel", &canvas);
    panel.AddComponent<engine::RectTransform>().SetLayoutRect({0.0f, 0.0f, 400.0f, 1080.0f});
    panel.AddComponent<engine::UIImage>();
    Unlock(GameArea::Cave);
    PlaceAt(20.0f);
    Frames(1);

    Press(200.0f);  // on the panel
    Move(30.0f, 3);
    EXPECT_EQ(drag->currentState, PageState::Stable);
    Move(100.0f, 4);  // slid off it: still the touch that began on the interface
    Lift();
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 20.0f);

    Press(1200.0f);  // on the village, then onto the panel
    Move(-400.0f, 1);
    const float dragged = X();
    EXPECT_GT(dragged, 20.0f);
    Move(-700.0f, 1);
    EXPECT_EQ(drag->currentInputState, InputState::UpThisFrame);
    EXPECT_NE(drag->currentState, PageState::Dragging);
    engine::Canvas::ClearScreenMetrics();
}

}  // namespace
}  // namespace game
