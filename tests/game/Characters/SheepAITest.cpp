// The pasture's sheep: it stands about for 10 to 20 s, then walks at half
// a unit a second to a spot between the pasture's ends, facing its way, and
// a spot already within reach sends it back to idling without walking.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/EngineTestSupport.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/SheepAI.h"

namespace game {
namespace {

class SheepAITest : public enginetest::EngineTest {
protected:
    SheepAI& Sheep(float x, float left, float right) {
        engine::GameObject& leftEnd = scene().CreateObject("Left");
        leftEnd.transform().localPosition = {left, 0.0f, 0.0f};
        engine::GameObject& rightEnd = scene().CreateObject("Right");
        rightEnd.transform().localPosition = {right, 0.0f, 0.0f};
        engine::GameObject& object = scene().CreateObject("Sheep");
        object.SetActive(false);
        object.transform().localPosition = {x, 0.0f, 0.0f};
        auto& animator = object.AddComponent<engine::Animator>();
        auto& sheep = object.AddComponent<SheepAI>();
        sheep.mAnimator = &animator;
        sheep.leftEnd = &leftEnd;
        sheep.rightEnd = &rightEnd;
        object.SetActive(true);
        return sheep;
    }
    static float X(const SheepAI& sheep) { return sheep.transform().position().x; }
    static int Fired(const SheepAI& sheep, const std::string& trigger) {
        const auto& fired = sheep.mAnimator->firedTriggers();
        return static_cast<int>(std::count(fired.begin(), fired.end(), trigger));
    }
};

TEST_F(SheepAITest, ItIdlesTenToTwentySecondsThenWalksToItsSpotFacingItsWay) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        SheepAI& sheep = Sheep(0.0f, -3.0f, 3.0f);
        EXPECT_EQ(sheep.mAnimator->lastTrigger(), "Idle");
        Seconds(9.9f);
        EXPECT_FLOAT_EQ(X(sheep), 0.0f) << "still idle before 10 s, seed " << seed;
        // By 20 s it has chosen its spot; it faces it and, if far, walks there.
        Seconds(10.2f);
        const float target = sheep.Target();
        EXPECT_GE(target, -3.0f);
        EXPECT_LE(target, 3.0f);
        EXPECT_FLOAT_EQ(sheep.direction, target > 0.0f ? 1.0f : -1.0f);
        EXPECT_FLOAT_EQ(sheep.transform().localScale.x, sheep.direction);
        Seconds(std::abs(target) / SheepAI::kSpeed + 0.2f);
        EXPECT_LE(std::abs(X(sheep) - target), SheepAI::kReach + 0.01f) << "seed " << seed;
        EXPECT_EQ(Fired(sheep, "Walk"), std::abs(target) > SheepAI::kReach ? 1 : 0) << "seed " << seed;
        sheep.gameObject().Destroy();
        Frames(1);
    }
}

TEST_F(SheepAITest, ASpotWithinReachSendsItStraightBackToIdling) {
    SheepAI& sheep = Sheep(0.0f, -0.2f, 0.2f);  // every spot is within 0.3
    Seconds(45.0f);
    EXPECT_EQ(Fired(sheep, "Walk"), 0);
    EXPECT_GE(Fired(sheep, "Idle"), 4);  // idled, "walked" nowhere, idled again...
    EXPECT_FLOAT_EQ(X(sheep), 0.0f);
}

TEST_F(SheepAITest, ItWalksAtHalfAUnitASecond) {
    engine::Random::Seed(5);
    SheepAI& sheep = Sheep(0.0f, 6.0f, 6.0f);  // its only spot is 6 to the right
    Seconds(20.05f);
    ASSERT_EQ(Fired(sheep, "Walk"), 1);
    const float started = X(sheep);
    Seconds(4.0f);
    EXPECT_NEAR(X(sheep) - started, 4.0f * SheepAI::kSpeed, 0.05f);
}

}  // namespace
}  // namespace game
