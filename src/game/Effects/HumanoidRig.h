#pragma once
// Puts a humanoid figure together: which picture fills each slot of the rig
// (HumanoidParts) and the pose of the moment give the list of pictures to
// draw, back to front, each at its joint with its turn. Joints come from the
// art manifest's "humanoid" rig; arms carry their hand anchor, heads their
// hat anchor. A part whose picture has a glow part in the manifest (a torch
// flame, the eyes of a mask, a sun-stone) adds that glow to the second list,
// drawn unlit after the ambient light.
//
// Draw order: cart (and its turning wheel), cape, load, back arm, back leg, front leg, body or
// armour, bag, shoulders, head, hat, right-hand item, front arm, left-hand
// item (the shield, worn in front of the body).

#include <string_view>
#include <vector>

#include "game/Effects/HumanoidPose.h"
#include "game/Effects/PartPainter.h"

namespace game {

struct HumanoidParts {
    std::string_view cart, cartWheel, cape, load, armBack, legBack, legFront, body, bag, shoulders, head, hat, rightItem, armFront,
        leftItem;
};

struct RigPlacement {
    engine::Vector2 feet;      // world position of the figure's feet
    bool mirror = false;       // facing right
    float scale = 1.0f;
    engine::Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    float wheelDegrees = 0.0f;  // the cart wheel's turn
};

class HumanoidRig {
public:
    static void Layout(const HumanoidParts& parts, const HumanoidPose& pose, const RigPlacement& placement,
                       std::vector<PartDraw>& lit, std::vector<PartDraw>& glow);
    // Where the front hand is, in world units (tests, the cart's handle).
    static engine::Vector2 FrontHand(const HumanoidPose& pose, const RigPlacement& placement);
};

// Turns v by degrees clockwise, y up.
engine::Vector2 TurnClockwise(engine::Vector2 v, float degrees);

}  // namespace game
