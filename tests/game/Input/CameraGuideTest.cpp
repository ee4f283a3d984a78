#include "game/Input/CameraGuide.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Canvas.h"
#include "game/Input/DragCamera.h"
#include "game/Input/OffscreenMarkers.h"
#include "game/Input/ScrollIndicator.h"
#include "game/UI/Village/VillageHudTestSupport.h"
#include "game/World/GameController.h"

namespace game {
namespace {

class CameraGuideTest : public hudtest::VillageHudTest {
protected:
    void Enter() {
        EnterVillage();
        guide = CameraGuide::GetInstance();
        ASSERT_NE(guide, nullptr);
        drag = guide->drag;
        ASSERT_NE(drag, nullptr);
        // Room on both sides: the view starts in the middle of a long strip.
        drag->limits = [] { return CameraRange{-40.0f, 40.0f}; };
        SetCameraX(0.0f);
        Frames(2);
    }
    static float CameraX() { return engine::Camera::main()->transform().position().x; }
    static void SetCameraX(float x) {
        engine::Transform& place = engine::Camera::main()->transform();
        engine::Vector3 at = place.position();
        at.x = x;
        place.SetPosition(at);
    }
    static float ViewWidth() {
        const engine::WorldRect view =
            engine::Camera::main()->MappingFor(engine::Canvas::screenMetrics().size).visibleWorld();
        return view.right - view.left;
    }
    void Tap(engine::Vector2 at) {
        engine::Input::PointerDown(at);
        Frames(1);
        engine::Input::PointerUp(at);
        Frames(1);
    }
    static engine::Vector2 Middle(const engine::ScreenRect& rect) { return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}; }

    CameraGuide* guide = nullptr;
    DragCamera* drag = nullptr;
};

// A tap on a shown edge arrow moves the view a page that way, gliding, and
// starts no drag; the view never passes the camera's limits.
TEST_F(CameraGuideTest, ATapOnAnEdgeArrowMovesTheViewAPage) {
    Enter();
    ASSERT_TRUE(guide->rightButton->activeSelf());
    ASSERT_TRUE(guide->leftButton->activeSelf());
    const engine::PixelSize screen = engine::Canvas::screenMetrics().size;
    const float page = ViewWidth() * guide->pageShare;
    Tap(Middle(ScrollIndicator::HitArea(screen, true, 0.42f)));
    EXPECT_NE(drag->currentState, PageState::Dragging);
    Seconds(2.0f);
    EXPECT_NEAR(CameraX(), page, 0.05f);
    Tap(Middle(ScrollIndicator::HitArea(screen, false, 0.42f)));
    Tap(Middle(ScrollIndicator::HitArea(screen, false, 0.42f)));
    Seconds(2.0f);
    EXPECT_NEAR(CameraX(), -page, 0.05f) << "two taps, two pages";

    SetCameraX(38.0f);
    Frames(2);
    Tap(Middle(ScrollIndicator::HitArea(screen, true, 0.42f)));
    Seconds(2.0f);
    EXPECT_NEAR(CameraX(), 40.0f, 0.05f) << "stops at the limit";
}

// The mouse wheel moves the view a step per notch, the same way a drag does not.
TEST_F(CameraGuideTest, TheMouseWheelMovesTheView) {
    Enter();
    engine::Input::PointerMove({960.0f, 300.0f});  // over the sky, not a list
    engine::Input::Scroll({0.0f, -2.0f});
    Frames(1);
    Seconds(2.0f);
    EXPECT_NEAR(CameraX(), 2.0f * guide->wheelStep, 0.05f);
    engine::Input::Scroll({0.0f, 1.0f});
    Frames(1);
    Seconds(2.0f);
    EXPECT_NEAR(CameraX(), guide->wheelStep, 0.05f);
}

// The player out of view is marked at the edge on her side; a tap on the
// marker brings the view to her. In view she has no marker.
TEST_F(CameraGuideTest, AMarkerPointsToThePlayerOutOfViewAndATapBringsTheViewThere) {
    Enter();
    engine::GameObject* player = GameController::GetInstance()->GetPlayerPosition();
    ASSERT_NE(player, nullptr);
    engine::Vector3 at = player->transform().position();
    at.x = CameraX();
    player->transform().SetPosition(at);
    EXPECT_TRUE(OffscreenMarkers::Current().empty());

    at.x = CameraX() + ViewWidth() * 1.5f;
    player->transform().SetPosition(at);
    const auto markers = OffscreenMarkers::Current();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_TRUE(markers.front().right);
    EXPECT_TRUE(markers.front().player);
    EXPECT_GT(markers.front().centre.x, engine::Canvas::screenMetrics().size.width * 0.9f);
    const float playerX = at.x;
    Tap(markers.front().centre);
    EXPECT_NE(drag->currentState, PageState::Dragging);
    Seconds(2.0f);
    EXPECT_NEAR(CameraX(), std::min(playerX, 40.0f), 0.2f);  // she may have walked a little
}

// A drag that begins while the view glides takes the view over.
TEST_F(CameraGuideTest, ADragStopsAGlide) {
    Enter();
    guide->GlideTo(30.0f);
    Frames(2);
    engine::Input::PointerDown({960.0f, 300.0f});
    Frames(1);
    engine::Input::PointerMove({900.0f, 300.0f});
    Frames(1);
    EXPECT_FALSE(guide->target().has_value());
    engine::Input::PointerUp({900.0f, 300.0f});
    Frames(1);
}

}  // namespace
}  // namespace game
