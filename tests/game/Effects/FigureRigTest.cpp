#include <gtest/gtest.h>

#include <vector>

#include "game/Effects/HumanoidClips.h"
#include "game/Effects/HumanoidRig.h"

namespace game {
namespace {

HumanoidParts Villager() {
    HumanoidParts parts;
    parts.legBack = "characters/Villager_legBack.svg";
    parts.legFront = "characters/Villager_legFront.svg";
    parts.body = "characters/Villager_body_1.svg";
    parts.armBack = "characters/Villager_body_1_armBack.svg";
    parts.armFront = "characters/Villager_body_1_armFront.svg";
    parts.head = "characters/Villager_head_1.svg";
    parts.hat = "characters/Villager_hat_2.svg";
    parts.rightItem = "items/Torch.svg";
    parts.load = "loads/Wood.svg";
    return parts;
}

const PartDraw* Find(const std::vector<PartDraw>& draws, std::string_view art) {
    for (const PartDraw& draw : draws) {
        if (draw.art == art) return &draw;
    }
    return nullptr;
}

// Turning to face right mirrors every picture about the feet and turns each
// the other way, in the same order, with the same glows.
TEST(HumanoidRig, FacingRightMirrorsTheWholeFigureAboutItsFeet) {
    const HumanoidPose pose = HumanoidClips::Evaluate("ChopWood", 0.4f, {});
    RigPlacement left, right;
    left.feet = right.feet = {3.0f, 0.5f};
    right.mirror = true;
    std::vector<PartDraw> litLeft, glowLeft, litRight, glowRight;
    HumanoidRig::Layout(Villager(), pose, left, litLeft, glowLeft);
    HumanoidRig::Layout(Villager(), pose, right, litRight, glowRight);
    ASSERT_EQ(litLeft.size(), litRight.size());
    ASSERT_EQ(glowLeft.size(), 1u);  // the torch's flame
    ASSERT_EQ(glowRight.size(), 1u);
    for (std::size_t i = 0; i < litLeft.size(); ++i) {
        SCOPED_TRACE(litLeft[i].art);
        EXPECT_EQ(litLeft[i].art, litRight[i].art);
        EXPECT_NEAR(litLeft[i].at.x - 3.0f, 3.0f - litRight[i].at.x, 1e-4f);
        EXPECT_NEAR(litLeft[i].at.y, litRight[i].at.y, 1e-4f);
        EXPECT_NEAR(litLeft[i].degrees, -litRight[i].degrees, 1e-3f);
        EXPECT_FALSE(litLeft[i].mirror);
        EXPECT_TRUE(litRight[i].mirror);
    }
}

// Parts hang together as the rig says: the item is held in the front hand
// wherever the arm swings, the hat rides on the head, the glow sits on its
// picture, and the draw order puts the back arm behind and the front arm
// over the item.
TEST(HumanoidRig, ItemsFollowTheHandAndTheOrderIsBackToFront) {
    const HumanoidParts parts = Villager();
    for (float time : {0.0f, 0.3f, 0.62f, 0.9f}) {
        const HumanoidPose pose = HumanoidClips::Evaluate("ChopWood", time, {});
        RigPlacement place;
        std::vector<PartDraw> lit, glow;
        HumanoidRig::Layout(parts, pose, place, lit, glow);
        const PartDraw* torch = Find(lit, parts.rightItem);
        ASSERT_NE(torch, nullptr);
        const engine::Vector2 hand = HumanoidRig::FrontHand(pose, place);
        EXPECT_NEAR(torch->at.x, hand.x, 1e-4f);
        EXPECT_NEAR(torch->at.y, hand.y, 1e-4f);
        EXPECT_NEAR(glow.front().at.x, torch->at.x, 1e-5f);
        EXPECT_FLOAT_EQ(glow.front().degrees, torch->degrees);
        const PartDraw* head = Find(lit, parts.head);
        const PartDraw* hat = Find(lit, parts.hat);
        ASSERT_NE(head, nullptr);
        ASSERT_NE(hat, nullptr);
        EXPECT_GT(hat->at.y, head->at.y + 0.3f);
        auto order = [&](std::string_view art) { return Find(lit, art) - lit.data(); };
        EXPECT_LT(order(parts.load), order(parts.armBack));
        EXPECT_LT(order(parts.armBack), order(parts.body));
        EXPECT_LT(order(parts.body), order(parts.head));
        EXPECT_LT(order(parts.rightItem), order(parts.armFront));
    }
    // A raised arm lifts the hand above the head.
    const HumanoidPose cheer = HumanoidClips::Evaluate("Cheer", 0.15f, {});
    EXPECT_GT(HumanoidRig::FrontHand(cheer, {}).y, 1.7f);
    EXPECT_LT(HumanoidRig::FrontHand(HumanoidClips::Evaluate("Idle", 0.0f, {}), {}).y, 0.8f);
}

}  // namespace
}  // namespace game
