/*
 * Moves the camera by the axis each frame and eases it back once the axis rests. Movement sets
 * currentState to Dragging or JumpingToNewPos, and the limits are renewed only after a return to
 * Stable.
 */
#include "game/Input/MoveCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "game/Input/CameraMotion.h"

namespace game {

void MoveCamera::Update() {
    const float dt = engine::Time::deltaTime();
    const float axis = engine::Input::GetAxis(kAxis);
    const float x = X();
    if (Approximately(axis, 0.0f)) {
        ShowValidButtons();
        float target = 0.0f;
        if (x < leftMostX) {
            target = leftMostX;
        } else if (x > rightMostX) {
            target = rightMostX;
        } else {
            currentState = PageState::Stable;
            return;
        }
        // Not Stable yet, so the limits stay as they are until x is back between them.
        currentState = PageState::JumpingToNewPos;
        SetX(Follow(x, target, speed, dt));
        return;
    }
    currentState = PageState::Dragging;
    // At half axis, speed 2 and a dt of 0.02, x moves by 0.02 units. std::clamp passes NaN
    // through, hence the check before SetX.
    const float next = std::clamp(x + axis * dt * speed, leftMostX - maxDeviationFromLimit, rightMostX + maxDeviationFromLimit);
    if (!std::isnan(next)) SetX(next);
}

void MoveCamera::ShowValidButtons() {
    if (currentState != PageState::Stable) return;
    const CameraRange range = limits ? limits() : CameraLimits::AreaLocations();
    leftMostX = range.left;
    rightMostX = range.right;
    ShowTowards(leftMostX, rightMostX);
}

void MoveCamera::OnDoneMoving(SpatialIndices newIndex) {
    currentIndex = newIndex;
    // Must come before ShowValidButtons, which returns at once in any other state.
    currentState = PageState::Stable;
    ShowValidButtons();
}

}  // namespace game
