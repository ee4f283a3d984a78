// The small parts that keep the scenery alive: a flag turning about its
// mast, a herd whose members keep their own pace, a pulsing badge, the
// bright stars that come out one by one, and a drawn quad put into the
// renderer's order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/EngineTestSupport.h"
#include "engine/Animation/Animator.h"
#include "engine/Render/GradientRenderer.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/UIImage.h"
#include "game/Effects/FadeChildrenAfterDelay.h"
#include "game/Effects/ImageFlashFade.h"
#include "game/Effects/MeshSortingLayer.h"
#include "game/Effects/RandomAnimationSpeed.h"
#include "game/Effects/Rotate.h"

namespace game {
namespace {

using enginetest::kFrame;

class SceneryPartsTest : public enginetest::EngineTest {
protected:
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
};

// 100 degrees a second about the upright axis: the flag narrows to its
// pivot at a quarter turn, shows mirrored at half a turn and comes back,
// keeping its height, its own scale and its turn in the picture's plane.
TEST_F(SceneryPartsTest, AFlagTurnsAboutItsMast) {
    engine::GameObject& flag = scene().CreateObject("Flag");
    flag.transform().localScale = {2.0f, 1.5f};
    flag.transform().localRotation = 12.0f;
    auto& turn = flag.AddComponent<Rotate>();
    struct Case {
        float seconds;  // since the first frame
        float width;    // expected localScale.x
    };
    const Case cases[] = {{0.9f, 2.0f * std::cos(90.0f * 3.14159265f / 180.0f)},
                          {1.8f, -2.0f},
                          {3.15f, 2.0f * std::cos(315.0f * 3.14159265f / 180.0f)}};
    Frames(1);  // the first frame takes the angles and turns by one frame
    float elapsed = kFrame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Seconds(c.seconds - elapsed);
        elapsed = c.seconds;
        EXPECT_NEAR(turn.angle.y, std::fmod(100.0f * c.seconds, 360.0f), 0.5f);
        EXPECT_NEAR(flag.transform().localScale.x, c.width, 0.02f);
        EXPECT_FLOAT_EQ(flag.transform().localScale.y, 1.5f);
        EXPECT_FLOAT_EQ(flag.transform().localRotation, 12.0f);
    }
}

// Each member of a herd gets a speed between 0.8 and 1.3, not all the same;
// one without an animation is told about and left alone.
TEST_F(SceneryPartsTest, EachAnimationGetsAPaceOfItsOwn) {
    std::vector<engine::Animator*> herd;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& sheep = scene().CreateObject("Sheep");
        engine::GameObject& body = scene().CreateObject("Body", &sheep);
        herd.push_back(&body.AddComponent<engine::Animator>());
        sheep.AddComponent<RandomAnimationSpeed>().Seed(static_cast<std::uint64_t>(i));
    }
    scene().CreateObject("Rock").AddComponent<RandomAnimationSpeed>();
    Frames(1);
    std::set<float> speeds;
    for (const engine::Animator* animator : herd) {
        EXPECT_GE(animator->speed, RandomAnimationSpeed::kSlowest);
        EXPECT_LE(animator->speed, RandomAnimationSpeed::kFastest);
        speeds.insert(animator->speed);
    }
    EXPECT_GT(speeds.size(), 4u);
    EXPECT_TRUE(Logged("no animation"));
}

// Up to half opacity over `speed`, down to none over as long, again and
// again; hidden it stops where it is, and a paused game stops it too.
TEST_F(SceneryPartsTest, ABadgeFlashPulsesWhileShown) {
    engine::GameObject& badge = scene().CreateObject("Badge");
    auto& image = scene().CreateObject("Flash", &badge).AddComponent<engine::UIImage>();
    image.color.a = 0.0f;
    auto& flash = badge.AddComponent<ImageFlashFade>();
    flash.flashImage = &image;
    flash.speed = 0.5f;
    flash.OnDisable();  // made before its image was given: start again with it
    flash.OnEnable();
    // Within a frame or two: each fade moves from the frame after it is asked for.
    Seconds(0.5f);
    EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
    Seconds(0.5f);
    EXPECT_NEAR(image.color.a, 0.0f, 0.05f);
    Seconds(0.25f);
    const float rising = image.color.a;
    EXPECT_GT(rising, 0.05f);
    EXPECT_LT(rising, 0.45f);
    badge.SetActive(false);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(image.color.a, rising);
}

// Shown, the bright stars go out at once; at dusk each comes out after its
// own wait of up to a second, so they do not all come at the same moment,
// and all are out within a second and a half; at dawn they go the same way.
TEST_F(SceneryPartsTest, BrightStarsComeOutOneByOneAtDusk) {
    engine::GameObject& sky = scene().CreateObject("BrightStars");
    std::vector<engine::SpriteRenderer*> sprites;
    for (int i = 0; i < 6; ++i) {
        auto& sprite = scene().CreateObject("Star", &sky).AddComponent<engine::SpriteRenderer>();
        sprite.color.a = 1.0f;
        sprites.push_back(&sprite);
    }
    auto& stars = sky.AddComponent<FadeChildrenAfterDelay>();
    ASSERT_EQ(stars.stars.size(), sprites.size());
    Seconds(0.2f);
    for (const engine::SpriteRenderer* sprite : sprites) EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);

    for (const auto& [phase, lit] : {std::pair{DayPhase::Dusk, 1.0f}, std::pair{DayPhase::Dawn, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(phase));
        stars.OnDayPhaseChange(phase);
        Seconds(0.5f);
        const auto done = std::count_if(sprites.begin(), sprites.end(),
                                        [lit](const engine::SpriteRenderer* s) { return s->color.a == lit; });
        EXPECT_LT(done, 6) << "not all at once";
        Seconds(1.05f);
        for (const engine::SpriteRenderer* sprite : sprites) EXPECT_FLOAT_EQ(sprite->color.a, lit);
    }
    stars.OnDayPhaseChange(DayPhase::Night);
    Seconds(1.5f);
    for (const engine::SpriteRenderer* sprite : sprites) EXPECT_FLOAT_EQ(sprite->color.a, 0.0f) << "night changes nothing";
}

// The drawn quad takes its layer and order on the first frame; with
// nothing to place it says so.
TEST_F(SceneryPartsTest, AQuadTakesItsPlaceInTheDrawOrder) {
    engine::GameObject& water = scene().CreateObject("Water");
    auto& quad = water.AddComponent<engine::GradientRenderer>();
    auto& place = water.AddComponent<MeshSortingLayer>();
    place.sortingLayer = "Background";
    place.order = 200;
    scene().CreateObject("Nothing").AddComponent<MeshSortingLayer>();
    EXPECT_EQ(quad.sortingLayerName, "Sky") << "untouched before its first frame";
    Frames(1);
    EXPECT_EQ(quad.sortingLayerName, "Background");
    EXPECT_EQ(quad.sortingOrder, 200);
    EXPECT_TRUE(Logged("no drawn thing"));
}

}  // namespace
}  // namespace game
