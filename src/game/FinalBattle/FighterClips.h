#pragma once
// The clips of the final battle's two fighters, as poses of their rigs
// (assets/art/manifest.json, rigs "titan" and "dragon"). Each clip answers a
// trigger the fight fires: on the titan "Idle", "Dash", "Jump", "Block",
// "Dead", "JumpFromLasers"; on the dragon "Idle", "Dash", "Jump", "Block",
// "Dead", "FinalAttacks", "FinalIdle". The titan riding the dragon in the
// finisher has "RiderIdle", "Stab" and "Triumph".
//
// A pose moves the whole figure (root, world units in the art's own
// left-facing frame; the view mirrors it) and turns each part about its
// joint, degrees clockwise on screen. Children follow their parent: the
// titan's head and arms its torso, the sword its front arm; every dragon
// part its body. Times are seconds since the clip began.

#include <string_view>

#include "engine/Core/Math.h"

namespace game {

struct TitanPose {
    engine::Vector2 root;
    float rootTurn = 0.0f;  // the whole figure about its feet
    float lean = 0.0f;      // torso about the hip
    float head = 0.0f;
    float armFront = 0.0f;
    float armBack = 0.0f;
    float legFront = 0.0f;
    float legBack = 0.0f;
    float sword = 0.0f;   // about the hand, on top of the arm
    float shield = 0.0f;  // 0..1, the guard's glow
    float darken = 0.0f;  // 0..1, a fallen titan's cold stone
};

struct DragonPose {
    engine::Vector2 root;
    float body = 0.0f;
    float neck = 0.0f;
    float wingNear = 0.0f;
    float wingFar = 0.0f;
    float legNear = 0.0f;
    float legFar = 0.0f;
    float tail = 0.0f;
    float shield = 0.0f;  // wings folded before it
    float darken = 0.0f;
};

class FighterClips {
public:
    static TitanPose Titan(std::string_view clip, float time);
    static DragonPose Dragon(std::string_view clip, float time);
    // Whether the clip has ended on a pose it keeps (a fall, a leap).
    static bool Holds(std::string_view clip) {
        return clip == "Dead" || clip == "JumpFromLasers" || clip == "Triumph";
    }
};

}  // namespace game
