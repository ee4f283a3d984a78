/*
 * Advances one angle a frame and rebuilds the scale from the one saved in Start, so no error
 * builds up in it.
 */
#include "game/Effects/Rotate.h"

#include <cmath>
#include <numbers>

#include "engine/Core/Time.h"
#include "engine/Scene/Transform.h"

namespace game {

void Rotate::Start() {
    mScale = transform().localScale;
    angle = {0.0f, 0.0f, transform().localRotation};
}

void Rotate::Update() {
    angle.y = std::fmod(angle.y + engine::Time::deltaTime() * kDegreesPerSecond, 360.0f);
    Apply();
}

void Rotate::Apply() {
    constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
    engine::Transform& shown = transform();
    // A width of 2 shows as 1 at 60 degrees and as -2, mirrored, at 180.
    shown.localScale = {mScale.x * std::cos(angle.y * kRadians), mScale.y * std::cos(angle.x * kRadians)};
    shown.localRotation = angle.z;
}

}  // namespace game
