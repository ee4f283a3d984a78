#pragma once
// The four-legged, hunched and eight-legged figures (wolf, chupacabra,
// spider, and the pasture's sheep) and their clips. A pose turns the body
// about its joint and each limb about its own; limbs follow the body. The
// clips answer the triggers the monsters' actions fire ("Idle", "Walk",
// "ScaredRun", "Attack", "AreaAttack", "Hit", "Die") and the bool "Dead":
// a monster that has died lies as its "_dead" picture, which the dying clip
// fades in.
//
// Angles are degrees clockwise on screen with the figure facing left (the
// sheep's art faces right: its angles are those of its own drawing).

#include <array>
#include <span>
#include <string_view>

#include "engine/Core/Math.h"

namespace game {

enum class BeastKind { Wolf, Chupacabra, Spider, Sheep };

struct BeastPose {
    engine::Vector2 offset;        // the body, world units
    float body = 0.0f;             // about the body joint
    std::array<float, 8> limbs{};  // in BeastClips::Limbs order
    float dead = 0.0f;             // 1: only the lying picture is shown
};

class BeastClips {
public:
    static BeastPose Evaluate(BeastKind kind, std::string_view clip, float time, bool dead);
    // The joints of the limbs, in the order of BeastPose::limbs.
    static std::span<const std::string_view> Limbs(BeastKind kind);
    static bool Knows(std::string_view clip);
    static bool IsLocomotion(std::string_view clip) { return clip == "Walk" || clip == "ScaredRun"; }
};

}  // namespace game
