/*
 * LateUpdate compares the ship's x with the one kept from the frame before to choose a facing,
 * then poses the picture from a running clock. Start stores the first x, so that placing the ship
 * does not count as sailing.
 */
#include "game/Effects/ShipView.h"

#include <cmath>
#include <numbers>

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"

namespace game {

void ShipView::Start() { mLastX = transform().position().x; }

void ShipView::LateUpdate() {
    if (picture == nullptr) return;
    const float x = transform().position().x;
    // The art faces left: mirrored while the ship sails right.
    if (x > mLastX + 1e-4f) mFacing = -1.0f;
    // Steps of 0.0001 or less leave the facing alone, so a ship at rest keeps its last one.
    if (x < mLastX - 1e-4f) mFacing = 1.0f;
    mLastX = x;
    mTime += engine::Time::deltaTime();
    const float swell = std::sin(mTime * 2.0f * std::numbers::pi_v<float> / kSwellSeconds);
    const float roll = std::cos(mTime * 2.0f * std::numbers::pi_v<float> / kSwellSeconds);
    engine::Transform& shown = picture->transform();
    // The absolute value drops the sign written last frame; without it a mirrored picture would
    // flip back and forth.
    shown.localScale.x = mFacing * std::abs(shown.localScale.x);
    shown.localPosition.y = kBobHeight * swell;
    shown.localRotation = kRollDegrees * roll;
}

}  // namespace game
