/*
 * Moves the camera through a small state machine. Update tracks the touch first, then Step moves x
 * according to currentState. OnRelease picks what follows a drag: a spring back from beyond a
 * limit, or a glide. Both end in Stable, the one state in which ShowValidButtons renews the
 * limits.
 */
#include "game/Input/DragCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "game/Input/CameraMotion.h"

namespace game {

void DragCamera::Start() {
    // The limits are known from the first frame; the camera stays where the
    // scene put it.
    ShowValidButtons();
}

void DragCamera::Update() {
    // A drag that slides onto the interface is let go there.
    if (TrackTouch() == Touch::OverInterface && currentInputState == InputState::IsHeldDown) Release();
    Step(engine::Time::deltaTime());
}

// With limits -4 and 6, letting go at x = 7 sets moveTo to 6 and springs back; letting go at 5
// starts a glide. The speed is stored either way, but only the glide reads it.
void DragCamera::OnRelease(float speed) {
    const float x = X();
    if (x < leftMostX) {
        moveTo = leftMostX;
        currentState = PageState::ResettingToOldPos;
    } else if (x > rightMostX) {
        moveTo = rightMostX;
        currentState = PageState::ResettingToOldPos;
    } else {
        currentState = PageState::JumpingToNewPos;
    }
    moveSpeed = speed;
}

void DragCamera::Step(float dt) {
    const float x = X();
    switch (currentState) {
        case PageState::Stable: ShowValidButtons(); break;
        case PageState::Dragging: {
            HideIndicators();
            const float low = leftMostX - maxDeviationFromLimit, high = rightMostX + maxDeviationFromLimit;
            // Beyond the allowance x goes straight to its edge without easing, and this step's
            // finger movement is dropped. With rightMostX 6 the edge is 8, so 8.5 becomes 8.
            if (x < low || x > high) {
                moveTo = std::clamp(x, low, high);
                SetX(moveTo);
                break;
            }
            moveTo = std::clamp(x - deltaPos * dragMultiplier, low, high);
            SetX(Follow(x, moveTo, dragMultiplier, dt));
            break;
        }
        case PageState::ResettingToOldPos:
            if (Approximately(x, moveTo)) {
                SetX(moveTo);
                currentState = PageState::Stable;
            } else {
                SetX(Follow(x, moveTo, resetSnapMultiplier, dt));
            }
            break;
        case PageState::MovingToNewPos:
        case PageState::JumpingToNewPos: {
            if (Approximately(moveSpeed, 0.0f)) {
                moveSpeed = 0.0f;
                if (x < leftMostX) {
                    SetX(leftMostX);
                } else if (x > rightMostX) {
                    SetX(rightMostX);
                }
                currentState = PageState::Stable;
                break;
            }
            // Friction acts once per step whatever dt is: 300 becomes 30, then 3, then 0.3, until
            // the speed counts as zero and the glide ends.
            moveSpeed *= friction;
            moveTo = std::clamp(x - moveSpeed * dt, leftMostX, rightMostX);
            const float next = Follow(x, moveTo, dragMultiplier, dt);
            // A release that took no game time has no speed to glide at.
            if (!std::isnan(next)) SetX(next);
            break;
        }
    }
}

void DragCamera::ShowValidButtons() {
    // Keeps the range fixed while a drag, spring back or glide is still working with it.
    if (currentState != PageState::Stable) return;
    const CameraRange range = limits ? limits() : CameraLimits::AreaLocations();
    leftMostX = range.left;
    rightMostX = range.right;
    ShowTowards(leftMostX, rightMostX);
}

}  // namespace game
