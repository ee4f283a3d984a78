#pragma once
// The clips of a humanoid figure, drawn as poses over time: one for every
// trigger the actions fire ("Idle", "Walk", "Wake", "Hello", "Cheer",
// "ScaredRun", "ChopWood", "CollectWood", "Build", "UseCauldron",
// "RangedAttack", "SpearAttack", "SwordAttack", "Attack", "AreaAttack",
// "Hit", "Die"), changed by the animator's bools: "Snow" hunches a walker
// against the weather, "HasCart" puts its hands on the cart's handle,
// "Dead" keeps it lying where it fell.
//
// Work and walking clips loop; strikes and reactions play once and then
// hold a resting pose. An unknown name plays "Idle". Time is the clip time
// of the animator (seconds since the trigger, times its speed).

#include <span>
#include <string_view>

#include "game/Effects/HumanoidPose.h"

namespace game {

struct ClipFlags {
    bool snow = false;
    bool hasCart = false;
    bool dead = false;
};

class HumanoidClips {
public:
    static HumanoidPose Evaluate(std::string_view clip, float time, const ClipFlags& flags);
    static bool Knows(std::string_view clip);
    // Walking and running: their views speed the cycle up with the ground
    // covered, so that feet do not slide when an actor runs.
    static bool IsLocomotion(std::string_view clip);
    static std::span<const std::string_view> Names();
};

}  // namespace game
