/*
 * Computes the pose of a beast from its kind, the clip name and the time, without keeping any
 * state between calls. Read turns clip and time into a Motion, a set of strengths such as stride,
 * strike or collapse that does not depend on the body. Quadruped, Hunched or Spider then turns
 * those strengths into limb angles, a body angle and an offset. Adding a clip therefore mostly
 * concerns Read, and adding a body shape needs a new function of the latter sort.
 */
#include "game/Effects/BeastClips.h"

#include <cmath>

#include "game/Effects/ClipMath.h"

namespace game {
namespace {

using namespace clip;

// The order in these lists is a contract: name i belongs to pose.limbs[i] as the body functions
// fill it. Reordering one without the other would move the wrong limbs.
constexpr std::array<std::string_view, 4> kQuadruped{"legFrontNear", "legFrontFar", "legBackNear", "legBackFar"};
constexpr std::array<std::string_view, 4> kHunched{"legNear", "legFar", "armNear", "armFar"};
constexpr std::array<std::string_view, 8> kSpider{"legNear1", "legNear2", "legNear3", "legNear4",
                                                  "legFar1",  "legFar2",  "legFar3",  "legFar4"};
constexpr std::array<std::string_view, 7> kClips{"Idle", "Walk", "ScaredRun", "Attack", "AreaAttack", "Hit", "Die"};

struct Motion {
    float gait = 0.0f;     // walking, -1..1 through the stride
    float amount = 0.0f;   // 0 standing, 1 striding
    float lunge = 0.0f;    // the strike, 0..1
    float windup = 0.0f;   // drawing back before it
    float rear = 0.0f;     // rearing up for the area blow
    float recoil = 0.0f;   // a hit
    float collapse = 0.0f; // dying
    float breath = 0.0f;
    float period = 1.0f;
    float time = 0.0f;
};

Motion Read(std::string_view clip, float t, float walkPeriod) {
    Motion m;
    m.time = t;
    // Breathing is set for every clip. Idle has no branch below, so it and an unknown name yield a
    // standing, breathing beast.
    m.breath = Wave(t, 2.6f);
    if (clip == "Walk" || clip == "ScaredRun") {
        // A scared wolf strides every 0.55 * 0.7 = 0.385 seconds, with swings a quarter wider than
        // when walking.
        m.period = clip == "ScaredRun" ? walkPeriod * 0.7f : walkPeriod;
        m.gait = Wave(t, m.period);
        m.amount = clip == "ScaredRun" ? 1.25f : 1.0f;
    } else if (clip == "Attack") {
        // The windup builds until 0.2 s and is released just as the lunge starts. The lunge is
        // full at 0.32 s, holds to 0.4 s and is gone by 0.7 s.
        m.windup = Step(t, 0.0f, 0.2f) * (1.0f - Snap(t, 0.2f, 0.3f));
        m.lunge = Snap(t, 0.2f, 0.32f) * (1.0f - Step(t, 0.4f, 0.7f));
    } else if (clip == "AreaAttack") {
        // Rears up by 0.5 s, holds until 1.9 s, then strikes as it comes down.
        m.rear = Step(t, 0.0f, 0.5f) * (1.0f - Snap(t, 1.9f, 2.1f));
        m.lunge = Snap(t, 1.9f, 2.05f) * (1.0f - Step(t, 2.3f, 2.8f));
        // amount stays 0 here, so this quick wave does not move the legs as a stride; it acts only
        // through the terms that combine gait with rear.
        m.gait = Wave(t, 0.35f);
    } else if (clip == "Hit") {
        m.recoil = Snap(t, 0.0f, 0.06f) * (1.0f - Step(t, 0.08f, 0.4f));
    } else if (clip == "Die") {
        // Nothing takes this back, so the beast stays down once it has fallen.
        m.collapse = Step(t, 0.0f, 0.35f);
    }
    return m;
}

BeastPose Quadruped(const Motion& m, float stride, bool sheep) {
    BeastPose pose;
    const float swing = stride * m.gait * m.amount;
    // Diagonal pairs move together, as in a trot.
    pose.limbs = {swing, -swing, -swing, swing};
    // The body rises twice per stride, once for each pair of legs, by up to 0.03 units at a walk.
    // Breathing is scaled by 1 - amount, so it lifts the body fully at rest and not at all while
    // walking.
    pose.offset.y = 0.03f * m.amount * (1.0f - std::cos(kTau * 2.0f * m.time / m.period)) * 0.5f +
                    0.008f * m.breath * (1.0f - m.amount);
    pose.body = 1.5f * m.gait * m.amount + 0.6f * m.breath;
    const float forward = sheep ? -1.0f : 1.0f;  // the sheep's drawing faces the other way
    // At full lunge a wolf moves by -0.45, towards the left it faces, and a sheep by +0.45.
    pose.offset.x += forward * (0.1f * m.windup - 0.45f * m.lunge) + 0.15f * forward * m.recoil;
    pose.offset.y += -0.05f * m.windup + 0.1f * m.lunge + 0.12f * m.rear;
    pose.body += forward * (-4.0f * m.windup + 6.0f * m.lunge + 22.0f * m.rear + 8.0f * m.recoil);
    // At full lunge a wolf's near foreleg turns by 35 and the far one by 28, while the hind legs
    // turn the other way by 30 and 24. The smaller far values keep a pair from moving as one.
    const float reach = forward * (35.0f * m.lunge + (50.0f + 15.0f * m.gait) * m.rear);
    pose.limbs[0] += reach;
    pose.limbs[1] += reach * 0.8f;
    pose.limbs[2] -= forward * 30.0f * m.lunge;
    pose.limbs[3] -= forward * 24.0f * m.lunge;
    pose.offset.y -= 0.12f * m.collapse;
    pose.body += -10.0f * forward * m.collapse;
    return pose;
}

BeastPose Hunched(const Motion& m) {
    BeastPose pose;
    const float swing = 24.0f * m.gait * m.amount;
    // Each arm swings against the leg on its own side.
    pose.limbs = {swing, -swing, -18.0f * m.gait * m.amount, 18.0f * m.gait * m.amount};
    pose.offset.y = 0.04f * m.amount * (1.0f - std::cos(kTau * 2.0f * m.time / m.period)) * 0.5f +
                    0.01f * m.breath * (1.0f - m.amount);
    pose.body = 2.0f * m.gait * m.amount + 1.0f * m.breath;
    pose.offset.x = 0.1f * m.windup - 0.35f * m.lunge + 0.15f * m.recoil;
    // abs makes both ends of the wave lift the body, so it hops twice per cycle: from 0.2 up to
    // 0.4 units when fully reared.
    pose.offset.y += 0.4f * m.rear * std::abs(m.gait) * 0.5f + 0.2f * m.rear;
    pose.body += -6.0f * m.windup - 10.0f * m.lunge + 8.0f * m.recoil - 8.0f * m.rear;
    pose.limbs[2] += -30.0f * m.windup + 120.0f * m.lunge + 160.0f * m.rear;
    pose.limbs[3] += -20.0f * m.windup + 90.0f * m.lunge + 150.0f * m.rear;
    pose.offset.y -= 0.15f * m.collapse;
    pose.body += 12.0f * m.collapse;
    return pose;
}

BeastPose Spider(const Motion& m) {
    BeastPose pose;
    const float swing = 11.0f * m.gait * m.amount;
    // Two groups of four legs step in turn.
    pose.limbs = {swing, -swing, swing, -swing, -swing, swing, -swing, swing};
    pose.offset.y = 0.03f * m.amount * (1.0f - std::cos(kTau * 2.0f * m.time / m.period)) * 0.5f +
                    0.012f * m.breath * (1.0f - m.amount);
    pose.body = 1.0f * m.breath;
    pose.offset.x = 0.1f * m.windup - 0.35f * m.lunge + 0.15f * m.recoil;
    pose.offset.y += 0.1f * m.lunge + 0.15f * m.rear;
    pose.body += 10.0f * m.lunge + 14.0f * m.rear + 6.0f * m.recoil;
    // Lifts only the first near leg and, a little less, the first far one; the other six keep
    // their stance. Unlike the other bodies, windup and lunge here push the same way.
    const float raise = 30.0f * m.lunge + 40.0f * m.windup + (45.0f + 10.0f * m.gait) * m.rear;
    pose.limbs[0] += raise;
    pose.limbs[4] += raise * 0.8f;
    pose.offset.y -= 0.3f * m.collapse;
    return pose;
}

}  // namespace

std::span<const std::string_view> BeastClips::Limbs(BeastKind kind) {
    switch (kind) {
        case BeastKind::Chupacabra: return kHunched;
        case BeastKind::Spider: return kSpider;
        case BeastKind::Wolf:
        case BeastKind::Sheep: break;
    }
    // Reached by the wolf and the sheep, which share one set of limbs.
    return kQuadruped;
}

// Evaluate does not call this; it accepts any name, so a caller that must tell an unknown clip
// from Idle has to ask here.
bool BeastClips::Knows(std::string_view clip) {
    for (std::string_view name : kClips) {
        if (name == clip) return true;
    }
    return false;
}

BeastPose BeastClips::Evaluate(BeastKind kind, std::string_view clip, float time, bool dead) {
    // Takes precedence over the clip: a dead beast gets the default pose with full dead weight,
    // whatever the time.
    if (dead) {
        BeastPose pose;
        pose.dead = 1.0f;
        return pose;
    }
    BeastPose pose;
    switch (kind) {
        case BeastKind::Wolf: pose = Quadruped(Read(clip, time, 0.55f), 28.0f, false); break;
        case BeastKind::Sheep: pose = Quadruped(Read(clip, time, 0.8f), 20.0f, true); break;
        case BeastKind::Chupacabra: pose = Hunched(Read(clip, time, 0.62f)); break;
        case BeastKind::Spider: pose = Spider(Read(clip, time, 0.5f)); break;
    }
    // Overlaps the collapse, which runs from 0 to 0.35 s: dead starts to rise at 0.2 s, while the
    // body is still sinking, and is full at 0.55 s.
    if (clip == "Die") pose.dead = Step(time, 0.2f, 0.55f);
    return pose;
}

}  // namespace game
