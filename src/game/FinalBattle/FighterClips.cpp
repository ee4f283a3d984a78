/*
 * Works out a fighter's pose from nothing but a clip name and a time, so the same pair gives the
 * same pose and no state is kept between calls. Both functions first fill in the idle sway, then
 * the branch for the named clip overwrites the fields it needs. Fields a branch leaves alone keep
 * swaying, and "Idle" or an unknown name falls through to the plain idle pose.
 */
#include "game/FinalBattle/FighterClips.h"

#include <cmath>

#include "game/Effects/ClipMath.h"

namespace game {
namespace {

using clip::Mix;
using clip::Snap;
using clip::Step;
using clip::Wave;

// Out and back: 0 at the start, 1 from `out` to `back`, 0 again at `end`.
float Lunge(float t, float out, float back, float end) { return Snap(t, 0.0f, out) * (1.0f - Step(t, back, end)); }

// Half a sine wave over the given seconds. The clamp holds p within 0..1, so a time past the end
// stays on the ground instead of dipping below it. With 0.85 s the top is at 0.425 s.
float Arc(float t, float seconds) {
    const float p = std::fmin(std::fmax(t / seconds, 0.0f), 1.0f);
    return std::sin(clip::kTau * 0.5f * p);
}

}  // namespace

// The art faces left: forward is -x, and a positive angle swings a hanging
// arm forward. The sword's angle is the blade's on top of the arm's.
TitanPose FighterClips::Titan(std::string_view name, float t) {
    TitanPose p;
    p.lean = 2.0f * Wave(t, 2.6f);
    p.armFront = 18.0f + 3.0f * Wave(t, 2.6f, 0.2f);
    p.sword = -30.0f;
    p.armBack = -6.0f + 2.0f * Wave(t, 2.6f, 0.5f);
    if (name == "Dash") {
        // Fully forward from 0.3 to 0.6 s and back at 0.95 s. The mixes below start from the
        // idle's middle values (18, -30, -6), so the limbs return there when l falls to 0.
        const float l = Lunge(t, 0.3f, 0.6f, 0.95f);
        p.root.x = -3.6f * l;
        p.lean = 14.0f * l;
        p.armFront = Mix(18.0f, 96.0f, l);
        // The view adds lean, arm and sword, so at l = 1 the blade stands at 14 + 96 - 186 = -76
        // degrees.
        p.sword = Mix(-30.0f, -186.0f, l);
        p.legFront = 24.0f * l;
        p.legBack = -22.0f * l;
        p.armBack = Mix(-6.0f, -30.0f, l);
    } else if (name == "Jump") {
        const float air = Arc(t, 0.85f);
        p.root = {-2.4f * Lunge(t, 0.45f, 0.6f, 0.98f), 3.0f * air};
        const float up = Step(t, 0.0f, 0.3f);
        // The blow comes down between 0.32 and 0.5 s, once the arm is up at 0.3 s, and lets go
        // from 0.75 s on.
        const float chop = Snap(t, 0.32f, 0.5f) * (1.0f - Step(t, 0.75f, 0.98f));
        // The inner mix raises the arm to 165, then the outer one pulls it down to 55 as chop
        // reaches 1.
        p.armFront = Mix(Mix(18.0f, 165.0f, up), 55.0f, chop);
        p.sword = Mix(Mix(-30.0f, -120.0f, up), -190.0f, chop);
        p.lean = Mix(-6.0f * up, 16.0f, chop);
        p.legFront = 34.0f * air;
        p.legBack = -30.0f * air;
        p.armBack = -40.0f * air;
    } else if (name == "Block") {
        const float g = Step(t, 0.0f, 0.15f) * (1.0f - Step(t, 0.8f, 1.0f));
        p.root.x = 0.4f * g;
        p.lean = -8.0f * g;
        p.armFront = Mix(18.0f, 74.0f, g);
        p.sword = Mix(-30.0f, -80.0f, g);
        p.armBack = Mix(-6.0f, 48.0f, g);
        p.shield = g;
    } else if (name == "Dead") {
        const float fall = Step(t, 0.0f, 0.9f);
        p.rootTurn = 82.0f * fall;
        p.root.x = 1.2f * fall;
        p.armFront = Mix(18.0f, -40.0f, fall);
        p.sword = Mix(-30.0f, 40.0f, fall);
        p.armBack = Mix(-6.0f, 50.0f, fall);
        p.head = 18.0f * fall;
        // Cancels the idle sway set at the top, which would otherwise keep rocking the fallen
        // torso.
        p.lean = 0.0f;
        // Ends at 0.45, where the view's glow strength of 1 - 2 * darken is down to 0.1.
        p.darken = 0.45f * Step(t, 0.3f, 1.4f);
    } else if (name == "JumpFromLasers") {
        const float rise = Snap(t, 0.0f, 0.45f);
        const float over = Step(t, 0.2f, 1.1f);
        const float land = Step(t, 0.7f, 1.2f);
        // Rises to 6.5, then comes down by 3.6 and stays at 2.9 high and 7.4 forward, the place
        // this clip holds.
        p.root = {-7.4f * over, 6.5f * rise - 3.6f * land};
        p.armFront = Mix(18.0f, 170.0f, rise);
        p.sword = Mix(-30.0f, -20.0f, rise);
        p.legFront = 40.0f * rise * (1.0f - land);
        p.legBack = -36.0f * rise * (1.0f - land);
        p.lean = 10.0f * rise;
    } else if (name == "RiderIdle" || name == "Stab") {
        p.armFront = 42.0f + 4.0f * Wave(t, 2.0f);
        p.sword = 142.0f;  // the blade points down into the dragon
        p.lean = 8.0f;
        p.legFront = 12.0f;
        p.legBack = -10.0f;
        // The stab keeps the rider's legs from above and replaces the rest.
        if (name == "Stab") {
            // The sword is up by 0.12 s and driven down between 0.14 and 0.26 s. The root dips by
            // 0.25 over that same stroke and recovers by 0.5 s.
            const float lift = Step(t, 0.0f, 0.12f) * (1.0f - Snap(t, 0.14f, 0.26f));
            p.armFront = Mix(30.0f, 150.0f, lift);
            p.sword = Mix(150.0f, 40.0f, lift);
            p.root.y = -0.25f * Snap(t, 0.14f, 0.26f) * (1.0f - Step(t, 0.3f, 0.5f));
            p.lean = Mix(16.0f, -6.0f, lift);
        }
    } else if (name == "Triumph") {
        const float up = Step(t, 0.2f, 0.8f);
        // Starts from the middle of the rider's idle (42, 142, 8), so the change of clip barely
        // shows.
        p.armFront = Mix(42.0f, 172.0f, up);
        p.sword = Mix(142.0f, -168.0f, up);
        p.lean = Mix(8.0f, -4.0f, up);
        p.armBack = Mix(-6.0f, -30.0f, up);
    }
    return p;
}

// Forward is -x here too; a positive neck angle lifts the head back, a
// positive wing angle lowers the wing.
DragonPose FighterClips::Dragon(std::string_view name, float t) {
    DragonPose p;
    p.root.y = 0.06f * Wave(t, 1.8f);
    p.body = 1.5f * Wave(t, 1.8f, 0.25f);
    p.neck = 4.0f * Wave(t, 1.8f, 0.1f);
    p.wingNear = 8.0f * Wave(t, 1.6f);
    p.wingFar = -6.0f * Wave(t, 1.6f, 0.1f);
    p.tail = 5.0f * Wave(t, 2.2f);
    if (name == "Dash") {
        const float l = Lunge(t, 0.3f, 0.6f, 0.95f);
        p.root.x = -3.8f * l;
        p.body = -8.0f * l;
        p.neck = -22.0f * l;
        p.wingNear = 24.0f * l;
        p.wingFar = 20.0f * l;
        p.legNear = 24.0f * l;
        p.legFar = -18.0f * l;
        p.tail = -10.0f * l;
    } else if (name == "Jump") {
        const float air = Arc(t, 0.85f);
        p.root = {-2.6f * Lunge(t, 0.45f, 0.6f, 0.98f), 2.8f * air};
        p.wingNear = 30.0f * Wave(t, 0.28f) * air - 10.0f;
        p.wingFar = -26.0f * Wave(t, 0.28f, 0.1f) * air;
        p.neck = -18.0f * Snap(t, 0.35f, 0.55f) * (1.0f - Step(t, 0.75f, 0.98f));
        p.legNear = 30.0f * air;
        p.legFar = -20.0f * air;
        p.tail = 14.0f * air;
    } else if (name == "Block") {
        const float g = Step(t, 0.0f, 0.15f) * (1.0f - Step(t, 0.8f, 1.0f));
        p.root.x = 0.6f * g;
        p.neck = 24.0f * g;
        // Mixes from the wing's present idle angle, not a fixed one, so the wing leaves its beat
        // and rejoins it without a jump.
        p.wingNear = Mix(p.wingNear, -46.0f, g);
        p.wingFar = Mix(p.wingFar, -30.0f, g);
        p.body = 6.0f * g;
        p.shield = g;
    } else if (name == "Dead") {
        const float fall = Step(t, 0.0f, 1.2f);
        p.root = {0.6f * fall, -0.35f * fall};
        p.body = -12.0f * fall;
        p.neck = Mix(p.neck, -36.0f, fall);
        p.wingNear = Mix(p.wingNear, 48.0f, fall);
        p.wingFar = Mix(p.wingFar, 40.0f, fall);
        p.legNear = 30.0f * fall;
        p.legFar = -26.0f * fall;
        p.tail = -8.0f * fall;
        p.darken = 0.4f * Step(t, 0.4f, 1.6f);
    } else if (name == "FinalAttacks") {
        // Full from 0.08 to 0.12 s and gone by 0.45 s. The neck is thrown from -10 up to about 20,
        // and the quick shaking is scaled by jolt so that it dies away with it.
        const float jolt = Snap(t, 0.0f, 0.08f) * (1.0f - Step(t, 0.12f, 0.45f));
        p.neck = 30.0f * jolt + 3.0f * Wave(t, 0.09f) * jolt - 10.0f;
        p.body = 5.0f * jolt;
        p.wingNear = 20.0f - 26.0f * jolt;
        p.wingFar = 16.0f - 20.0f * jolt;
        p.root.x = 0.15f * Wave(t, 0.1f) * jolt;
    } else if (name == "FinalIdle") {
        p.neck = -16.0f + 3.0f * Wave(t, 2.4f);
        p.wingNear = 20.0f + 4.0f * Wave(t, 2.4f);
        p.wingFar = 16.0f;
        p.root.y = -0.1f + 0.04f * Wave(t, 2.4f);
    }
    return p;
}

}  // namespace game
