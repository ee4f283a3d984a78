/*
 * Turns a pose and a set of picture names into world-space draw entries. Layout computes the
 * joints in the figure's own frame, carrying the body's lean on to the arms, head and hat, and
 * hands each slot to Frame::Emit. Emit maps it to the world, with mirroring and scale, and appends
 * it to the lit list, plus the glow list where the picture has an emissive part. The order of the
 * Emit calls is the order of drawing.
 */
#include "game/Effects/HumanoidRig.h"

#include <cmath>
#include <numbers>

#include "game/Effects/ArtManifest.h"

namespace game {

// Turning a hanging arm {0, -0.5} by 90 gives {-0.5, 0}, which is forward for a figure facing
// left.
engine::Vector2 TurnClockwise(engine::Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}

namespace {

// The rig's joints, read once.
struct Joints {
    engine::Vector2 hip, legBack, legFront, neck, shoulderFront, shoulderBack, shoulderLine, back, satchel, headTop,
        cart;
    Joints() {
        const ArtManifest& art = ArtManifest::Get();
        auto joint = [&](const char* name) { return art.Joint("humanoid", name); };
        hip = joint("hip"), legBack = joint("legBack"), legFront = joint("legFront"), neck = joint("neck");
        shoulderFront = joint("shoulderFront"), shoulderBack = joint("shoulderBack");
        shoulderLine = joint("shoulderLine"), back = joint("back"), satchel = joint("satchel");
        headTop = joint("headTop"), cart = joint("cart");
    }
};

const Joints& RigJoints() {
    // Filled on the first call and kept from then on, so later changes to the manifest's joints
    // are not picked up.
    static const Joints joints;
    return joints;
}

// A hand half a unit straight below the shoulder, for an arm at 0 degrees.
constexpr engine::Vector2 kHandFallback{0.0f, -0.5f};

// Maps the figure's own frame (feet at the origin, facing left) to the world.
class Frame {
public:
    // Keeps references only, so the pose, the placement and both lists must outlive the frame.
    Frame(const HumanoidPose& pose, const RigPlacement& placement, std::vector<PartDraw>& lit,
          std::vector<PartDraw>& glow)
        : mPose(pose), mPlacement(placement), mLit(lit), mGlow(glow) {}

    // A point turned with the body about the hip.
    engine::Vector2 OnBody(engine::Vector2 joint) const {
        const engine::Vector2 hip = RigJoints().hip;
        return hip + TurnClockwise(joint - hip, mPose.body);
    }

    engine::Vector2 ToWorld(engine::Vector2 local) const {
        // The fall turns about the feet before the root shift is added, and mirroring and scale
        // come after both. So a root.x of 0.2, mirrored at scale 2, moves the figure 0.4 to the
        // left.
        const engine::Vector2 figure = TurnClockwise(local, mPose.rootAngle) + mPose.root;
        const float x = mPlacement.mirror ? -figure.x : figure.x;
        return {mPlacement.feet.x + x * mPlacement.scale, mPlacement.feet.y + figure.y * mPlacement.scale};
    }

    void Emit(std::string_view art, engine::Vector2 local, float degrees, bool grounded = false) {
        // An empty name is an empty slot, so Layout can emit most slots without checking them.
        if (art.empty()) return;
        PartDraw part;
        part.art = art;
        if (grounded) {
            // Rolls along the ground: neither the hops nor the fall lift it.
            const float x = local.x + mPose.root.x;
            part.at = {mPlacement.feet.x + (mPlacement.mirror ? -x : x) * mPlacement.scale, mPlacement.feet.y};
        } else {
            part.at = ToWorld(local);
            // The position has already turned with the fall, so the picture has to turn by the
            // same angle; grounded parts keep their own.
            degrees += mPose.rootAngle;
        }
        // A mirrored figure turns the other way, so the same pose leans forward on both sides.
        part.degrees = mPlacement.mirror ? -degrees : degrees;
        part.mirror = mPlacement.mirror;
        part.scale = mPlacement.scale;
        part.color = mPlacement.tint;
        // Multiplied in rather than set, so a fading pose and a translucent tint combine; the glow
        // below takes over this alpha.
        part.color.a *= mPose.alpha;
        mLit.push_back(part);
        const std::string& emissive = ArtManifest::Get().Info(art).emissive;
        if (!emissive.empty()) {
            part.art = ArtManifest::Get().Stable(emissive);
            // White keeps the figure's tint off the glow, while the alpha lets it fade with the
            // figure.
            part.color = {1.0f, 1.0f, 1.0f, part.color.a};
            mGlow.push_back(part);
        }
    }

private:
    const HumanoidPose& mPose;
    const RigPlacement& mPlacement;
    std::vector<PartDraw>& mLit;
    std::vector<PartDraw>& mGlow;
};

engine::Vector2 HandOf(std::string_view arm) {
    return arm.empty() ? kHandFallback : ArtManifest::Get().Info(arm).Anchor("hand", kHandFallback);
}

}  // namespace

// No parts are passed in, so the arm has the fallback length whichever picture is worn. The frame
// serves only for its mapping, and the list stays empty.
engine::Vector2 HumanoidRig::FrontHand(const HumanoidPose& pose, const RigPlacement& placement) {
    std::vector<PartDraw> unused;
    const Frame frame(pose, placement, unused, unused);
    const engine::Vector2 shoulder = frame.OnBody(RigJoints().shoulderFront);
    return frame.ToWorld(shoulder + TurnClockwise(kHandFallback, pose.body + pose.armFront));
}

void HumanoidRig::Layout(const HumanoidParts& parts, const HumanoidPose& pose, const RigPlacement& placement,
                         std::vector<PartDraw>& lit, std::vector<PartDraw>& glow) {
    const Joints& j = RigJoints();
    Frame frame(pose, placement, lit, glow);
    const float body = pose.body;
    const engine::Vector2 neck = frame.OnBody(j.neck);
    const engine::Vector2 shoulderLine = frame.OnBody(j.shoulderLine);
    const engine::Vector2 shoulderFront = frame.OnBody(j.shoulderFront);
    const engine::Vector2 shoulderBack = frame.OnBody(j.shoulderBack);
    // Arm angles ride on the body's: a body at -10 with an arm at 90 puts the arm at 80.
    const float armFront = body + pose.armFront, armBack = body + pose.armBack;
    const engine::Vector2 handFront = shoulderFront + TurnClockwise(HandOf(parts.armFront), armFront);
    const engine::Vector2 handBack = shoulderBack + TurnClockwise(HandOf(parts.armBack), armBack);
    // Measured from the neck, because the head turns about it.
    const engine::Vector2 headTopOffset =
        parts.head.empty() ? j.headTop - j.neck : ArtManifest::Get().Info(parts.head).Anchor("headTop", j.headTop - j.neck);

    frame.Emit(parts.cart, j.cart, 0.0f, /*grounded=*/true);
    if (!parts.cart.empty() && !parts.cartWheel.empty()) {
        // Over the cart's own wheel, at its hub, turned as it rolls.
        const engine::Vector2 hub = ArtManifest::Get().Info(parts.cart).Anchor("wheel", {0.1f, 0.28f});
        const std::size_t before = lit.size();
        frame.Emit(parts.cartWheel, {j.cart.x + hub.x, 0.0f}, placement.wheelDegrees, /*grounded=*/true);
        // A grounded part is placed at the feet's height and its local y is ignored, so the hub's
        // height is added afterwards, in scaled units: 0.28 at scale 2 lifts the wheel by 0.56.
        if (lit.size() > before) lit.back().at.y += hub.y * placement.scale;
    }
    frame.Emit(parts.cape, shoulderLine, body + pose.cape);
    if (!parts.cart.empty() && !parts.load.empty()) {
        // With a cart the load rides in its bed.
        frame.Emit(parts.load, {j.cart.x + 0.05f, 0.62f}, 0.0f, /*grounded=*/true);
    } else {
        // On the back the load leans with the body, but its bounce is added after the turn and so
        // keeps its direction in the figure's frame.
        frame.Emit(parts.load, frame.OnBody(j.back) + pose.load, body);
    }
    frame.Emit(parts.armBack, shoulderBack, armBack);
    // The legs use their joints as they stand, without OnBody, so a leaning body does not move
    // them.
    frame.Emit(parts.legBack, j.legBack, pose.legBack);
    frame.Emit(parts.legFront, j.legFront, pose.legFront);
    // The hip is the point the body turns about, so it needs no OnBody either.
    frame.Emit(parts.body, j.hip, body);
    frame.Emit(parts.bag, frame.OnBody(j.satchel), body);
    frame.Emit(parts.shoulders, shoulderLine, body);
    frame.Emit(parts.head, neck, body + pose.head);
    // The offset to the top of the head turns by the body and head together, so the hat stays
    // seated when the head tilts.
    frame.Emit(parts.hat, neck + TurnClockwise(headTopOffset, body + pose.head), body + pose.head);
    frame.Emit(parts.rightItem, handFront, armFront + pose.itemFront);
    frame.Emit(parts.armFront, shoulderFront, armFront);
    // The turns add up from body to arm to item, so the item follows the arm's swing even when
    // itemBack is 0.
    frame.Emit(parts.leftItem, handBack, armBack + pose.itemBack);
}

}  // namespace game
