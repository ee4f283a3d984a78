/*
 * Turns a clip name and time into lists of parts to draw. FillParts moves on the view's clock and
 * flash, gets the pose from FighterClips and hands it, with a Frame holding place, facing and
 * size, to FillTitan or FillDragon. These follow the art's draw order and place each joint from
 * its parent in the left-facing art space, and Part turns the result into world units. Mouth and
 * Chest work from a fresh pose instead of the last fill. A rider is drawn as a titan whose feet
 * are put on its mount's back.
 */
#include "game/FinalBattle/FighterView.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation/Animator.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/Effects/ArtManifest.h"
#include "game/Effects/HumanoidRig.h"
#include "game/Effects/TitanView.h"

namespace game {
namespace {

constexpr const char* kTitan = "titan";
constexpr const char* kDragon = "dragon";
// From the dragon's neck joint to its mouth, and from its body joint to the
// saddle between its wings where the rider stands (world units, y up).
constexpr engine::Vector2 kMouth{-2.4f, 0.9f};
constexpr engine::Vector2 kSeat{0.3f, 0.75f};
constexpr engine::Vector2 kChest{-0.6f, -0.1f};

std::string_view Stable(const std::string& path) { return ArtManifest::Get().Stable(path); }

// The flash takes away green and blue but leaves red: a full flash on an undarkened fighter gives
// 1, 0.55, 0.5. Darkening scales all three alike, so 0.4 leaves 0.6 of each.
engine::Color Tinted(float flash, float darken) {
    const float d = 1.0f - darken;
    return {d, d * (1.0f - 0.45f * flash), d * (1.0f - 0.5f * flash), 1.0f};
}

}  // namespace

// Adds the view and its two layers, with the view as the source of their parts. Only the
// animator's address is kept, so it must outlive the view. Mount, fire and the tiers are left to
// the caller, and a rider draws nothing until its mount is set.
FighterView& FighterView::Attach(engine::GameObject& fighter, Kind kind, engine::Animator& animator, int sortingOrder) {
    auto& view = fighter.AddComponent<FighterView>();
    view.kind = kind;
    view.animator = &animator;
    const FigureLayers layers = AddFigureLayers(fighter, sortingOrder, view);
    view.lit = layers.lit;
    view.glow = layers.glow;
    return view;
}

// The same looks as the kneeling titan in the village shows for each level.
int FighterView::SwordTier(int level) { return TitanView::Tier(level); }

int FighterView::ArmourTier(int level) { return TitanView::Tier(level); }

// A rider's animator is the dragon's, so the dragon's clip is translated: its "FinalAttacks"
// becomes the rider's stab and its "Dead" the rider's triumph. Any other clip gives the rider's
// idle.
std::string FighterView::ShownClip() const {
    const std::string clip = animator != nullptr ? animator->currentClip() : std::string("Idle");
    if (kind != Kind::Rider) return clip;
    if (clip == "FinalAttacks") return "Stab";
    if (clip == "Dead") return "Triumph";
    return "RiderIdle";
}

// Without an animator the clip is "Idle", timed by the clock that FillParts advances.
float FighterView::ClipTime() const { return animator != nullptr ? animator->clipTime() : mTime; }

// Worked out from this frame's pose, drawn or not (headless frames draw nothing).
engine::Vector2 FighterView::Mouth() const {
    if (kind != Kind::Dragon) return Chest();
    const Frame frame = FrameOf(gameObject());
    const DragonPose pose = DragonNow();
    const ArtManifest& art = ArtManifest::Get();
    const engine::Vector2 body = art.Joint(kDragon, "body") + pose.root;
    // Root is in both points and cancels in the difference, so only the neck's offset from the
    // body is turned by the body's angle.
    const engine::Vector2 neck = body + TurnClockwise(art.Joint(kDragon, "neck") + pose.root - body, pose.body);
    return frame.ToWorld(neck + TurnClockwise(kMouth, pose.body + pose.neck));
}

engine::Vector2 FighterView::Chest() const {
    const Frame frame = FrameOf(gameObject());
    if (kind == Kind::Dragon) {
        const DragonPose pose = DragonNow();
        const engine::Vector2 body = ArtManifest::Get().Joint(kDragon, "body") + pose.root;
        return frame.ToWorld(body + TurnClockwise(kChest, pose.body));
    }
    const TitanPose pose = FighterClips::Titan(ShownClip(), ClipTime());
    // Turned about the feet first and moved by the root after, the same order as place in
    // FillTitan. The other order would swing the root's offset round as well.
    return frame.ToWorld(TurnClockwise({-0.6f, 4.8f}, pose.rootTurn) + pose.root);
}

FighterView::Frame FighterView::FrameOf(const engine::GameObject& object) const {
    Frame frame;
    const engine::Transform& place = object.transform();
    const engine::Vector3 feet = place.position();
    const engine::Vector2 scale = place.lossyScale();
    frame.feet = {feet.x, feet.y};
    // Only the sign of the x scale counts, as the facing. The size comes from y alone, for both
    // directions.
    frame.mirror = scale.x < 0.0f;
    frame.size = std::abs(scale.y);
    return frame;
}

DragonPose FighterView::DragonNow() const {
    const std::string clip = animator != nullptr ? animator->currentClip() : std::string("Idle");
    return FighterClips::Dragon(clip, ClipTime());
}

void FighterView::FillParts(float elapsed) {
    if (lit == nullptr || glow == nullptr) return;
    lit->parts.clear();
    glow->parts.clear();
    mTime += elapsed;
    // A flash of 1 fades out in 0.4 s.
    mFlash = std::max(0.0f, mFlash - elapsed * 2.5f);
    Frame frame = FrameOf(gameObject());
    switch (kind) {
        case Kind::Titan:
            FillTitan(frame, FighterClips::Titan(ShownClip(), ClipTime()));
            break;
        case Kind::Dragon:
            FillDragon(frame, DragonNow());
            break;
        case Kind::Rider: {
            // The lists are already cleared, so a rider without a mount shows nothing rather than
            // its last frame.
            if (mount == nullptr) return;
            // The rider stands on the dragon's back and moves with it.
            const Frame dragon = FrameOf(mount->gameObject());
            const DragonPose pose = mount->DragonNow();
            const ArtManifest& art = ArtManifest::Get();
            const engine::Vector2 body = art.Joint(kDragon, "body") + pose.root;
            // Only the feet are replaced. The rider keeps its own facing and size.
            frame.feet = dragon.ToWorld(body + TurnClockwise(kSeat, pose.body));
            FillTitan(frame, FighterClips::Titan(ShownClip(), ClipTime()));
            break;
        }
    }
}

// Adds one part to the lit list and, if the art names an emissive picture, the same placement
// again to the glow list. It uses both lists unchecked and relies on the test at the top of
// FillParts.
void FighterView::Part(const Frame& frame, std::string_view art, engine::Vector2 local, float degrees,
                       engine::Color color, float emissiveAlpha) {
    PartDraw draw;
    draw.art = art;
    draw.at = frame.ToWorld(local);
    // Mirroring reverses the sense of a turn, so the angle changes sign along with x.
    draw.degrees = frame.Angle(degrees);
    draw.mirror = frame.mirror;
    draw.scale = frame.size;
    draw.color = color;
    // A flash or a fallen fighter's darkening lasts: tinted pictures are made once.
    draw.bakeTint = color.r < 1.0f || color.g < 1.0f || color.b < 1.0f;
    lit->parts.push_back(draw);
    const std::string& emissive = ArtManifest::Get().Info(art).emissive;
    if (!emissive.empty() && emissiveAlpha > 0.0f) {
        draw.art = Stable(emissive);
        // White, so neither the flash nor the darkening tints the glow, which fades by its alpha
        // alone.
        draw.color = {1.0f, 1.0f, 1.0f, emissiveAlpha};
        draw.bakeTint = false;
        glow->parts.push_back(draw);
    }
}

void FighterView::FillTitan(const Frame& frame, const TitanPose& pose) {
    const ArtManifest& art = ArtManifest::Get();
    auto joint = [&](const char* name) { return art.Joint(kTitan, name); };
    const engine::Vector2 hip = joint("hip");
    const engine::Vector2 shoulderFront = hip + TurnClockwise(joint("shoulderFront") - hip, pose.lean);
    const engine::Vector2 shoulderBack = hip + TurnClockwise(joint("shoulderBack") - hip, pose.lean);
    // The arm hangs from the torso and so takes on its lean. The hand is found with this sum,
    // which keeps the sword in the grip. The legs below take no lean.
    const float armFront = pose.lean + pose.armFront;
    const engine::Vector2 hand = shoulderFront + TurnClockwise(joint("handFront") - joint("shoulderFront"), armFront);
    // The whole figure turns about its feet (a fall), then moves by the root.
    auto place = [&](engine::Vector2 local) { return TurnClockwise(local, pose.rootTurn) + pose.root; };
    const engine::Color color = Tinted(mFlash, pose.darken);
    // A darkening of 0.45 leaves 0.1 of the glow. From 0.5 on this is 0 or less and Part adds no
    // glow.
    const float shine = 1.0f - pose.darken * 2.0f;
    for (const std::string& part : art.DrawOrder(kTitan)) {
        if (part == "armBack") {
            Part(frame, Stable("battle/Titan_armBack.svg"), place(shoulderBack), pose.rootTurn + pose.lean + pose.armBack, color, shine);
        } else if (part == "legBack" || part == "legFront") {
            const float angle = part == "legBack" ? pose.legBack : pose.legFront;
            Part(frame, Stable("battle/Titan_" + part + ".svg"), place(joint(part.c_str())), pose.rootTurn + angle, color, shine);
        } else if (part == "torso") {
            Part(frame, Stable("battle/Titan_torso.svg"), place(hip), pose.rootTurn + pose.lean, color, shine);
        } else if (part == "armor") {
            // Tier 0 means no armour picture at all, whereas the sword has a picture for tier 0
            // too and its tier is clamped to 0..3.
            if (armourTier > 0) {
                Part(frame, Stable("battle/Titan_armor_" + std::to_string(armourTier) + ".svg"), place(hip),
                     pose.rootTurn + pose.lean, color, shine);
            }
        } else if (part == "head") {
            const engine::Vector2 neck = hip + TurnClockwise(joint("neck") - hip, pose.lean);
            Part(frame, Stable("battle/Titan_head.svg"), place(neck), pose.rootTurn + pose.lean + pose.head, color, shine);
        } else if (part == "sword") {
            Part(frame, Stable("battle/Titan_sword_" + std::to_string(std::clamp(swordTier, 0, 3)) + ".svg"), place(hand),
                 pose.rootTurn + armFront + pose.sword, color, shine);
        } else if (part == "armFront") {
            Part(frame, Stable("battle/Titan_armFront.svg"), place(shoulderFront), pose.rootTurn + armFront, color, shine);
        }
    }
    if (pose.shield > 0.0f) {
        PartDraw guard;
        guard.art = Stable("battle/BlockShield.svg");
        // Passing through place makes the guard follow the figure's root and turn.
        guard.at = frame.ToWorld(place({-2.9f, 4.6f}));
        guard.mirror = frame.mirror;
        guard.scale = frame.size * 1.6f;
        guard.color.a = pose.shield;
        guard.additive = true;
        glow->parts.push_back(guard);
    }
}

void FighterView::FillDragon(const Frame& frame, const DragonPose& pose) {
    const ArtManifest& art = ArtManifest::Get();
    const engine::Vector2 body = art.Joint(kDragon, "body") + pose.root;
    const engine::Color color = Tinted(mFlash, pose.darken);
    const float shine = 1.0f - pose.darken * 2.0f;
    // Stands in until the loop meets the neck part. The mouth, and with it the fire, beam and orb,
    // hangs on the value found there.
    engine::Vector2 neck = body;
    float neckAngle = pose.body + pose.neck;
    for (const std::string& part : art.DrawOrder(kDragon)) {
        float own = 0.0f;
        if (part == "neck") own = pose.neck;
        if (part == "wingNear") own = pose.wingNear;
        if (part == "wingFar") own = pose.wingFar;
        if (part == "legNear") own = pose.legNear;
        if (part == "legFar") own = pose.legFar;
        if (part == "tail") own = pose.tail;
        // Each part swings round the body joint by the body's angle, then turns about its own
        // joint by body plus own.
        const engine::Vector2 at =
            part == "body" ? body : body + TurnClockwise(art.Joint(kDragon, part) + pose.root - body, pose.body);
        if (part == "neck") neck = at;
        Part(frame, Stable("battle/Dragon_" + part + ".svg"), at, pose.body + own, color, shine);
    }
    neckAngle = pose.body + pose.neck;
    const engine::Vector2 mouth = neck + TurnClockwise(kMouth, neckAngle);
    mMouth = frame.ToWorld(mouth);

    const float charge = animator != nullptr ? animator->GetFloat("Charge") : 0.0f;
    const float laser = animator != nullptr ? animator->GetFloat("Laser") : 0.0f;
    // The embers give way as soon as a charge begins, when the orb takes their place at the mouth,
    // and they go out once the dragon starts to darken.
    if (fire != nullptr && fire->activeInHierarchy() && pose.darken <= 0.0f && charge <= 0.0f) {
        PartDraw ember;
        ember.art = Stable("battle/FireBreath.svg");
        ember.at = mMouth;
        ember.mirror = frame.mirror;
        ember.degrees = frame.Angle(neckAngle - 20.0f);
        ember.scale = frame.size * (0.32f + 0.05f * std::sin(mTime * 17.0f));
        ember.color.a = 0.85f;
        glow->parts.push_back(ember);
    }
    if (laser > 0.0f) {
        PartDraw beam;
        beam.art = Stable("battle/Laser.svg");
        beam.at = mMouth;
        beam.mirror = frame.mirror;
        beam.degrees = frame.Angle(neckAngle - 8.0f);
        // At laser 0.5 the beam has 0.8 of its full scale and half its alpha.
        beam.scale = frame.size * (0.6f + 0.4f * laser);
        beam.color.a = laser;
        beam.additive = true;
        glow->parts.push_back(beam);
    }
    if (charge > 0.0f) {
        PartDraw orb;
        orb.art = Stable("battle/LaserCharge.svg");
        orb.at = mMouth;
        // Grows from 0.4 to 1.5 times the frame's size with the charge, with a pulse of 8 percent
        // either way. The alpha below reaches its cap at a charge of 0.7.
        orb.scale = frame.size * (0.4f + 1.1f * charge) * (1.0f + 0.08f * std::sin(mTime * 23.0f));
        orb.degrees = mTime * 90.0f;
        orb.color.a = std::min(1.0f, 0.3f + charge);
        orb.additive = true;
        glow->parts.push_back(orb);
    }
}

}  // namespace game
