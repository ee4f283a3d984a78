/*
 * Computes every pose from the clip's name, its time and the flags alone; nothing is kept between
 * calls, so equal input gives an equal pose. Evaluate picks the clip function, which starts from a
 * neutral pose or from Idle or Walk and sets the joints it moves. Repeating clips are built on
 * Wave, Phase or cosines, while single actions multiply rising and falling Step and Snap ramps
 * into a weight that leads back to rest. Die is the exception, as its fall is never taken back.
 */
#include "game/Effects/HumanoidClips.h"

#include <array>
#include <cmath>

#include "game/Effects/ClipMath.h"

namespace game {
namespace {

using namespace clip;

// Directions of a held item, degrees clockwise from straight up: forward
// is to the figure's left.
constexpr float kItemUp = 0.0f;
constexpr float kItemForward = -90.0f;

// Points the right-hand item in a direction of the world, whatever the arm does.
void AimItem(HumanoidPose& pose, float worldDegrees) { pose.itemFront = worldDegrees - pose.armFront - pose.body; }

// Also the base under Wake, Hello and Hit, which add to it and so fade back into breathing. The
// offsets keep head and arms out of step with the body, and the cape's 2.4 against 3.2 makes the
// whole pose repeat only after 9.6 seconds.
HumanoidPose Idle(float t) {
    HumanoidPose pose;
    const float breath = Wave(t, 3.2f);
    pose.body = 1.2f * breath;
    pose.root.y = 0.006f * breath;
    pose.head = -1.5f * Wave(t, 3.2f, 0.2f);
    pose.armFront = 3.0f + 2.0f * Wave(t, 3.2f, 0.5f);
    pose.armBack = -3.0f - 2.0f * Wave(t, 3.2f, 0.5f);
    pose.cape = 2.0f * Wave(t, 2.4f);
    return pose;
}

// Each arm swings against the leg of its own side. Period is the time of a full cycle of two
// steps; stride and armSwing are the widest angles in degrees.
HumanoidPose Walk(float t, const ClipFlags& flags, float period, float stride, float armSwing) {
    HumanoidPose pose;
    const float swing = Wave(t, period);
    pose.legFront = stride * swing;
    pose.legBack = -stride * swing;
    pose.armFront = -armSwing * swing;
    pose.armBack = armSwing * swing;
    // Rises and falls once per step, so twice per period: 0 at t = 0, the full 0.035 at a quarter
    // period, 0 again at half.
    pose.root.y = 0.035f * (1.0f - std::cos(kTau * 2.0f * t / period)) * 0.5f;
    pose.body = -3.0f;
    pose.head = 1.5f * Wave(t, period * 0.5f);
    // Same rhythm with the opposite sign, so the load sinks a little against the back while the
    // body rises.
    pose.load.y = -0.02f * (1.0f - std::cos(kTau * 2.0f * t / period)) * 0.5f;
    pose.cape = 8.0f + 4.0f * Wave(t, period * 0.5f);
    if (flags.snow) {
        // Hunched against the weather, hands tucked in.
        pose.body = -10.0f;
        pose.head = 6.0f;
        pose.armFront = 28.0f;
        pose.armBack = 22.0f;
    }
    // Comes after the snow case on purpose: with both flags set, the cart's arms and lean win and
    // only the head keeps its snow angle.
    if (flags.hasCart) {
        // Both hands on the handle of the cart rolling behind.
        pose.armFront = 24.0f;
        pose.armBack = 28.0f;
        pose.body = -7.0f;
    }
    return pose;
}

HumanoidPose ScaredRun(float t) {
    // Empty flags keep snow and cart out of the run, and the arm swing is 0 because both arms are
    // replaced below.
    HumanoidPose pose = Walk(t, {}, 0.5f, 36.0f, 0.0f);
    pose.armFront = 165.0f + 14.0f * Wave(t, 0.25f);
    pose.armBack = 150.0f - 14.0f * Wave(t, 0.25f);
    pose.body = -12.0f;
    pose.head = -8.0f;
    pose.root.y *= 1.6f;
    return pose;
}

HumanoidPose Wake(float t) {
    HumanoidPose pose = Idle(t);
    // Full stretch from 0.45 to 0.6 seconds, gone at 1.0; from then on the clip is plain Idle.
    const float up = Step(t, 0.0f, 0.45f) * (1.0f - Step(t, 0.6f, 1.0f));
    pose.armFront = Mix(pose.armFront, 172.0f, up);
    pose.armBack = Mix(pose.armBack, 165.0f, up);
    pose.body += 7.0f * up;
    pose.head += 12.0f * up;
    pose.root.y += 0.03f * up;
    return pose;
}

HumanoidPose Hello(float t) {
    HumanoidPose pose = Idle(t);
    // The arm stays up from 0.2 to 2.2 seconds, room for four waves of half a second between 140
    // and 180 degrees.
    const float raised = Step(t, 0.0f, 0.2f) * (1.0f - Step(t, 2.2f, 2.5f));
    pose.armFront = Mix(pose.armFront, 160.0f + 20.0f * Wave(t, 0.5f), raised);
    pose.body += 3.0f * raised;
    pose.head += 5.0f * raised;
    return pose;
}

HumanoidPose Cheer(float t) {
    HumanoidPose pose;
    const float beat = Wave(t, 0.6f);
    pose.armFront = 158.0f + 16.0f * beat;
    pose.armBack = 148.0f + 16.0f * beat;
    // The absolute sine gives one hop per 0.6 second beat, with the feet back on the ground at
    // every multiple of 0.6 and the top of 0.13 at 0.3.
    pose.root.y = 0.13f * std::abs(std::sin(kTau * 0.5f * t / 0.6f));
    pose.legFront = 8.0f * std::abs(beat);
    pose.legBack = -8.0f * std::abs(beat);
    pose.body = 4.0f;
    pose.head = 8.0f;
    pose.cape = -6.0f * beat;
    return pose;
}

// A two-handed overhead swing into the trunk.
HumanoidPose ChopWood(float t) {
    HumanoidPose pose;
    const float p = Phase(t, 1.0f);
    const float raise = Step(p, 0.05f, 0.55f);
    const float strike = Snap(p, 0.58f, 0.7f);
    // The inner Mix lifts the arm from 70 to 205, then the outer one brings it down to 75 whatever
    // the raise says. Ending near 70 keeps the jump small when the phase wraps.
    pose.armFront = Mix(Mix(70.0f, 205.0f, raise), 75.0f, strike);
    pose.armBack = pose.armFront * 0.85f - 6.0f;
    pose.body = Mix(Mix(-6.0f, 5.0f, raise), -12.0f, strike);
    pose.head = Mix(0.0f, -6.0f, strike);
    pose.legFront = 10.0f;
    pose.legBack = -8.0f;
    // AimItem reads armFront and body, so it must follow both. At phase 0 they are 70 and -6,
    // which gives an itemFront of -164; the rig adds all three up again to -100.
    AimItem(pose, Mix(Mix(-100.0f, 140.0f, raise), -100.0f, strike));
    pose.root.y = -0.02f * strike;
    return pose;
}

// Bending to the ground to gather, to dig, to search a pile.
HumanoidPose CollectWood(float t) {
    HumanoidPose pose;
    // Goes 0, 1, 0 over the phase with no speed at either end, so the loop has no visible seam.
    const float bend = 0.5f - 0.5f * std::cos(kTau * Phase(t, 1.4f));
    pose.body = -34.0f * bend;
    pose.head = 14.0f * bend;
    pose.armFront = 18.0f + 46.0f * bend;
    pose.armBack = 12.0f + 38.0f * bend;
    pose.legFront = 14.0f * bend;
    pose.legBack = -12.0f * bend;
    pose.root.y = -0.05f * bend;
    pose.load.y = 0.02f * bend;
    AimItem(pose, Mix(kItemUp, -150.0f, bend));
    return pose;
}

// Hammering at a building, the other hand steadying the work.
HumanoidPose Build(float t) {
    HumanoidPose pose;
    const float p = Phase(t, 0.45f);
    const float raise = Step(p, 0.0f, 0.62f);
    const float strike = Snap(p, 0.66f, 0.8f);
    // The blow ends at the 45 degrees it started from, and the item at its -120, so the next
    // stroke follows on without a jump.
    pose.armFront = Mix(Mix(45.0f, 130.0f, raise), 45.0f, strike);
    pose.armBack = 60.0f;
    pose.body = -8.0f + 2.0f * raise;
    pose.head = 4.0f;
    pose.legFront = 8.0f;
    pose.legBack = -6.0f;
    AimItem(pose, Mix(Mix(-120.0f, 30.0f, raise), -120.0f, strike));
    return pose;
}

// Stirring the brew in wide circles.
HumanoidPose UseCauldron(float t) {
    HumanoidPose pose;
    const float p = Phase(t, 1.6f);
    pose.armFront = 72.0f + 18.0f * std::sin(kTau * p);
    // The 0.7 radians put this hand about 0.18 seconds ahead of the other, so the two do not move
    // as one.
    pose.armBack = 64.0f + 18.0f * std::sin(kTau * p + 0.7f);
    pose.body = -14.0f + 3.0f * std::cos(kTau * p);
    pose.head = 8.0f;
    pose.legFront = 6.0f;
    pose.legBack = -6.0f;
    pose.root.x = 0.02f * std::cos(kTau * p);
    AimItem(pose, -160.0f);
    return pose;
}

HumanoidPose RangedAttack(float t) {
    HumanoidPose pose;
    const float aim = Step(t, 0.0f, 0.15f);
    // Pulls the back arm 28 degrees away from the aim, from 82 to 54, and lets it snap back at the
    // release from 0.5 to 0.56 seconds.
    const float draw = Step(t, 0.12f, 0.45f) * (1.0f - Snap(t, 0.5f, 0.56f));
    const float rest = Step(t, 0.8f, 1.1f);
    pose.armFront = Mix(Mix(0.0f, 88.0f, aim), 5.0f, rest);
    pose.armBack = Mix(Mix(0.0f, 82.0f, aim) - 28.0f * draw, 0.0f, rest);
    pose.body = 3.0f * aim * (1.0f - rest);
    pose.head = -4.0f * aim * (1.0f - rest);
    pose.legFront = 12.0f * aim * (1.0f - rest);
    pose.legBack = -10.0f * aim * (1.0f - rest);
    pose.root.x = 0.04f * Snap(t, 0.5f, 0.6f) * (1.0f - rest);
    AimItem(pose, Mix(kItemUp, kItemUp, aim));
    return pose;
}

HumanoidPose SpearAttack(float t) {
    HumanoidPose pose;
    const float ready = Step(t, 0.0f, 0.2f);
    // Laid on top of the ready stance: the arm goes from 55 to 95 degrees and the root from 0.05
    // to -0.15. Negative x is forward, since the figure faces left.
    const float thrust = Snap(t, 0.22f, 0.34f) * (1.0f - Step(t, 0.45f, 0.7f));
    const float rest = Step(t, 0.7f, 0.95f);
    pose.armFront = Mix(Mix(0.0f, 55.0f, ready) + 40.0f * thrust, 0.0f, rest);
    pose.armBack = Mix(35.0f * ready + 30.0f * thrust, 0.0f, rest);
    pose.body = Mix(4.0f * ready - 14.0f * thrust, 0.0f, rest);
    pose.root.x = Mix(0.05f * ready - 0.2f * thrust, 0.0f, rest);
    pose.legFront = 18.0f * thrust;
    pose.legBack = -14.0f * thrust;
    AimItem(pose, Mix(Mix(kItemUp, kItemForward, ready), kItemUp, rest));
    return pose;
}

HumanoidPose SwordAttack(float t) {
    HumanoidPose pose;
    const float raise = Step(t, 0.0f, 0.22f);
    // Stays at 1 after the cut, so it is rest that brings the figure back. The front arm passes
    // 200 at 0.22 seconds, 55 at 0.36 and 0 at 0.85.
    const float slash = Snap(t, 0.24f, 0.36f);
    const float rest = Step(t, 0.55f, 0.85f);
    pose.armFront = Mix(Mix(Mix(0.0f, 200.0f, raise), 55.0f, slash), 0.0f, rest);
    pose.armBack = Mix(20.0f * raise + 20.0f * slash, 0.0f, rest);
    pose.body = Mix(Mix(5.0f * raise, -14.0f, slash), 0.0f, rest);
    pose.head = -5.0f * slash * (1.0f - rest);
    pose.root.x = Mix(-0.12f * slash, 0.0f, rest);
    pose.legFront = 14.0f * slash * (1.0f - rest);
    pose.legBack = -12.0f * slash * (1.0f - rest);
    AimItem(pose, Mix(Mix(Mix(kItemUp, 120.0f, raise), -125.0f, slash), kItemUp, rest));
    return pose;
}

// Bare hands or a shield: a quick jab with the body behind it.
HumanoidPose Attack(float t) {
    HumanoidPose pose;
    // Out by 0.12 seconds, held to 0.2 and gone at 0.45; every joint scales with it, so they all
    // return together.
    const float jab = Snap(t, 0.0f, 0.12f) * (1.0f - Step(t, 0.2f, 0.45f));
    pose.armFront = 95.0f * jab;
    pose.armBack = 40.0f * jab;
    pose.body = -10.0f * jab;
    pose.root.x = -0.12f * jab;
    pose.legFront = 14.0f * jab;
    pose.legBack = -10.0f * jab;
    pose.itemBack = -20.0f * jab;
    return pose;
}

// A whirl overhead, then a blow on the ground all around.
HumanoidPose AreaAttack(float t) {
    HumanoidPose pose;
    // Falls over the same 1.9 to 2.05 seconds in which slam rises, so the arms pass straight from
    // overhead to the blow.
    const float up = Step(t, 0.0f, 0.3f) * (1.0f - Snap(t, 1.9f, 2.05f));
    const float slam = Snap(t, 1.9f, 2.05f) * (1.0f - Step(t, 2.4f, 2.9f));
    pose.armFront = 175.0f * up + 60.0f * slam;
    pose.armBack = 160.0f * up + 50.0f * slam;
    // Two turns a second from 0.3 to 1.9 seconds, 1152 degrees in all; the factor up takes the
    // angle back to 0 during the slam.
    pose.itemFront = 720.0f * std::max(0.0f, std::min(t, 1.9f) - 0.3f) * up;
    pose.root.y = 0.1f * up * std::abs(Wave(t, 0.8f)) + (t > 1.7f && t < 1.9f ? 0.18f : 0.0f);
    pose.body = 3.0f * up - 22.0f * slam;
    pose.head = -10.0f * slam;
    pose.legFront = 20.0f * slam;
    pose.legBack = -20.0f * slam;
    return pose;
}

HumanoidPose Hit(float t) {
    HumanoidPose pose = Idle(t);
    // Peaks at 0.06 seconds and is gone at 0.4. Positive turns lean the figure back, away from the
    // side it faces.
    const float recoil = Snap(t, 0.0f, 0.06f) * (1.0f - Step(t, 0.08f, 0.4f));
    pose.body += 16.0f * recoil;
    pose.head += 12.0f * recoil;
    pose.root.x += 0.12f * recoil;
    pose.armFront += -25.0f * recoil;
    pose.armBack += -35.0f * recoil;
    pose.legFront += -10.0f * recoil;
    return pose;
}

// Knocked over backwards, then lying still.
HumanoidPose Die(float t) {
    HumanoidPose pose;
    const float fall = Step(t, 0.05f, 0.6f);
    const float stagger = Snap(t, 0.0f, 0.08f) * (1.0f - fall);
    // Squared so that the fall starts slowly and gathers speed: halfway through, the figure has
    // tipped only 23 of its 92 degrees.
    pose.rootAngle = 92.0f * fall * fall;
    pose.root.y = 0.18f * fall;
    pose.root.x = 0.1f * stagger + 0.1f * fall;
    pose.body = 10.0f * stagger;
    pose.head = 14.0f * fall;
    pose.armFront = Mix(0.0f, 150.0f, fall);
    pose.armBack = Mix(0.0f, 120.0f, fall);
    pose.legFront = 10.0f * fall;
    pose.legBack = -14.0f * fall;
    return pose;
}

// Knows and Names rest on this list alone, while Evaluate has its own chain of names, so a new
// clip must be added to both.
constexpr std::array<std::string_view, 17> kNames{
    "Idle",       "Walk",        "Wake",         "Hello",       "Cheer",       "ScaredRun",
    "ChopWood",   "CollectWood", "Build",        "UseCauldron", "RangedAttack", "SpearAttack",
    "SwordAttack", "Attack",     "AreaAttack",   "Hit",         "Die"};

}  // namespace

std::span<const std::string_view> HumanoidClips::Names() { return kNames; }

bool HumanoidClips::Knows(std::string_view clip) {
    for (std::string_view name : kNames) {
        if (name == clip) return true;
    }
    return false;
}

bool HumanoidClips::IsLocomotion(std::string_view clip) { return clip == "Walk" || clip == "ScaredRun"; }

HumanoidPose HumanoidClips::Evaluate(std::string_view clip, float time, const ClipFlags& flags) {
    // Comes before any name, so no trigger can raise the dead. Ten seconds is far past the end of
    // the fall at 0.6, which gives the settled pose at once.
    if (flags.dead) return Die(10.0f);
    if (clip == "Walk") return flags.snow ? Walk(time, flags, 1.35f, 18.0f, 0.0f) : Walk(time, flags, 1.0f, 25.0f, 22.0f);
    if (clip == "ScaredRun") return ScaredRun(time);
    if (clip == "Wake") return Wake(time);
    if (clip == "Hello") return Hello(time);
    if (clip == "Cheer") return Cheer(time);
    if (clip == "ChopWood") return ChopWood(time);
    if (clip == "CollectWood") return CollectWood(time);
    if (clip == "Build") return Build(time);
    if (clip == "UseCauldron") return UseCauldron(time);
    if (clip == "RangedAttack") return RangedAttack(time);
    if (clip == "SpearAttack") return SpearAttack(time);
    if (clip == "SwordAttack") return SwordAttack(time);
    if (clip == "Attack") return Attack(time);
    if (clip == "AreaAttack") return AreaAttack(time);
    if (clip == "Hit") return Hit(time);
    if (clip == "Die") return Die(time);
    // Idle and every unknown name end here. The cart angles match those in Walk, so the hands stay
    // on the handle when the walker stops.
    HumanoidPose pose = Idle(time);
    if (flags.hasCart) {
        pose.armFront = 24.0f;
        pose.armBack = 28.0f;
    }
    return pose;
}

}  // namespace game
