#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "game/Effects/BeastClips.h"
#include "game/Effects/HumanoidClips.h"
#include "game/Effects/HumanoidRig.h"

namespace game {
namespace {

// How far apart two poses are: the largest difference of any part's turn,
// in degrees, or of any shift, in hundredths of a world unit.
float Distance(const HumanoidPose& a, const HumanoidPose& b) {
    const float turns[] = {a.rootAngle - b.rootAngle, a.body - b.body,         a.head - b.head,
                           a.legBack - b.legBack,     a.legFront - b.legFront, a.armBack - b.armBack,
                           a.armFront - b.armFront,   a.itemFront - b.itemFront};
    float most = std::max(std::abs(a.root.x - b.root.x), std::abs(a.root.y - b.root.y)) * 100.0f;
    for (float turn : turns) most = std::max(most, std::abs(turn));
    return most;
}

// Every trigger the actions fire has a clip of its own, and it moves: the
// figure looks different from standing idle while the clip plays. Locomotion
// and work loop (still moving after several seconds); strikes and reactions
// play once and come back to rest.
TEST(HumanoidClips, EveryTriggerTheActionsFireHasAMovingClip) {
    const struct {
        std::string_view trigger;
        bool loops;
    } triggers[] = {{"Walk", true},         {"ScaredRun", true},    {"ChopWood", true},      {"CollectWood", true},
                    {"Build", true},        {"UseCauldron", true},  {"Cheer", true},         {"Wake", false},
                    {"Hello", false},       {"RangedAttack", false}, {"SpearAttack", false}, {"SwordAttack", false},
                    {"Attack", false},      {"AreaAttack", false},  {"Hit", false},          {"Die", false}};
    const ClipFlags plain;
    for (const auto& t : triggers) {
        SCOPED_TRACE(t.trigger);
        EXPECT_TRUE(HumanoidClips::Knows(t.trigger));
        float most = 0.0f;
        for (float time = 0.0f; time < 1.2f; time += 0.05f) {
            most = std::max(most, Distance(HumanoidClips::Evaluate(t.trigger, time, plain),
                                           HumanoidClips::Evaluate("Idle", time, plain)));
        }
        EXPECT_GT(most, 10.0f);
        if (t.loops) {
            float later = 0.0f;
            for (float time = 8.0f; time < 9.2f; time += 0.05f) {
                later = std::max(later, Distance(HumanoidClips::Evaluate(t.trigger, time, plain),
                                                 HumanoidClips::Evaluate(t.trigger, time + 0.21f, plain)));
            }
            EXPECT_GT(later, 5.0f);
        }
    }
    // An unknown name stands idle rather than freezing in some other pose.
    EXPECT_FALSE(HumanoidClips::Knows("Dance"));
    EXPECT_EQ(Distance(HumanoidClips::Evaluate("Dance", 0.7f, plain), HumanoidClips::Evaluate("Idle", 0.7f, plain)), 0.0f);
}

TEST(HumanoidClips, TheBoolsChangeHowTheFigureMoves) {
    ClipFlags snow, cart, dead;
    snow.snow = true;
    cart.hasCart = true;
    dead.dead = true;
    const ClipFlags plain;
    // Hunched in the snow, hands on the cart's handle: the arms no longer swing.
    EXPECT_LT(HumanoidClips::Evaluate("Walk", 0.25f, snow).body, HumanoidClips::Evaluate("Walk", 0.25f, plain).body - 5.0f);
    const float early = HumanoidClips::Evaluate("Walk", 0.25f, cart).armFront;
    EXPECT_FLOAT_EQ(HumanoidClips::Evaluate("Walk", 0.75f, cart).armFront, early);
    EXPECT_NE(HumanoidClips::Evaluate("Walk", 0.75f, plain).armFront, HumanoidClips::Evaluate("Walk", 0.25f, plain).armFront);
    // Dead is lying down whatever was fired last; a death ends lying the same way.
    const HumanoidPose lying = HumanoidClips::Evaluate("Cheer", 0.4f, dead);
    EXPECT_GT(lying.rootAngle, 80.0f);
    EXPECT_EQ(Distance(lying, HumanoidClips::Evaluate("Die", 5.0f, plain)), 0.0f);
}

TEST(BeastClips, EveryMonsterTriggerMovesEveryKindAndDyingEndsInTheLyingPicture) {
    const std::string_view triggers[] = {"Walk", "ScaredRun", "Attack", "AreaAttack", "Hit", "Die"};
    const BeastKind kinds[] = {BeastKind::Wolf, BeastKind::Chupacabra, BeastKind::Spider};
    for (BeastKind kind : kinds) {
        for (std::string_view trigger : triggers) {
            SCOPED_TRACE(trigger);
            EXPECT_TRUE(BeastClips::Knows(trigger));
            float most = 0.0f;
            for (float time = 0.0f; time < 1.0f; time += 0.05f) {
                const BeastPose a = BeastClips::Evaluate(kind, trigger, time, false);
                const BeastPose b = BeastClips::Evaluate(kind, "Idle", time, false);
                most = std::max(most, std::abs(a.body - b.body) + 100.0f * std::abs(a.offset.x - b.offset.x) +
                                          100.0f * std::abs(a.offset.y - b.offset.y) + std::abs(a.dead - b.dead) * 100.0f);
                for (std::size_t i = 0; i < a.limbs.size(); ++i) most = std::max(most, std::abs(a.limbs[i] - b.limbs[i]));
            }
            EXPECT_GT(most, 8.0f);
        }
        EXPECT_FLOAT_EQ(BeastClips::Evaluate(kind, "Die", 2.0f, false).dead, 1.0f);
        EXPECT_FLOAT_EQ(BeastClips::Evaluate(kind, "Walk", 2.0f, true).dead, 1.0f);
        EXPECT_FLOAT_EQ(BeastClips::Evaluate(kind, "Walk", 2.0f, false).dead, 0.0f);
    }
}

}  // namespace
}  // namespace game
