#pragma once
// One moment of a humanoid figure (villager, player character, tribal
// warrior) as turns and shifts of its parts. Angles are degrees clockwise
// on screen with the figure facing left, as the art is drawn: a hanging arm
// at +90 points forward, at +180 straight up; the body at -10 leans forward.
// Offsets are world units, x to the right, y up. The rig (HumanoidRig) turns
// a pose into pictures; the clips (HumanoidClips) make poses over time.

#include "engine/Core/Math.h"

namespace game {

struct HumanoidPose {
    engine::Vector2 root;      // the whole figure (hops, lunges, the fall)
    float rootAngle = 0.0f;    // about the feet (the fall)
    float body = 0.0f;         // about the hip
    float head = 0.0f;         // about the neck, on top of the body
    float legBack = 0.0f;
    float legFront = 0.0f;
    float armBack = 0.0f;      // on top of the body
    float armFront = 0.0f;
    float itemFront = 0.0f;    // the right-hand item, on top of its arm
    float itemBack = 0.0f;     // the shield, on top of its arm
    float cape = 0.0f;         // the player's cape, on top of the body
    engine::Vector2 load;      // the carried load's bounce
    float alpha = 1.0f;

    friend HumanoidPose Blend(const HumanoidPose& from, const HumanoidPose& to, float t) {
        HumanoidPose out;
        out.root = {engine::Lerp(from.root.x, to.root.x, t), engine::Lerp(from.root.y, to.root.y, t)};
        out.rootAngle = engine::Lerp(from.rootAngle, to.rootAngle, t);
        out.body = engine::Lerp(from.body, to.body, t);
        out.head = engine::Lerp(from.head, to.head, t);
        out.legBack = engine::Lerp(from.legBack, to.legBack, t);
        out.legFront = engine::Lerp(from.legFront, to.legFront, t);
        out.armBack = engine::Lerp(from.armBack, to.armBack, t);
        out.armFront = engine::Lerp(from.armFront, to.armFront, t);
        out.itemFront = engine::Lerp(from.itemFront, to.itemFront, t);
        out.itemBack = engine::Lerp(from.itemBack, to.itemBack, t);
        out.cape = engine::Lerp(from.cape, to.cape, t);
        out.load = {engine::Lerp(from.load.x, to.load.x, t), engine::Lerp(from.load.y, to.load.y, t)};
        out.alpha = engine::Lerp(from.alpha, to.alpha, t);
        return out;
    }
};

}  // namespace game
