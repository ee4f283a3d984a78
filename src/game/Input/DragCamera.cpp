#include "game/Input/DragCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"
#include "game/Input/CameraMotion.h"
#include "game/Input/InputManager.h"

namespace game {

void DragCamera::Start() {
    // The limits are known from the first frame; the camera stays where the
    // scene put it.
    ShowValidButtons();
}

void DragCamera::Update() {
    TrackTouch();
    Step(engine::Time::deltaTime());
}

void DragCamera::TrackTouch() {
    const bool began = engine::Input::GetMouseButtonDown(0);
    const bool held = engine::Input::GetMouseButton(0);
    const bool ended = engine::Input::GetMouseButtonUp(0);
    if (!began && !held && !ended) return;
    const engine::Vector2 touch = engine::Input::mousePosition();
    if (InputManager::PointerOverInterface(touch.x, touch.y)) {
        if (currentInputState == InputState::IsHeldDown) Release();
        return;
    }
    const float now = static_cast<float>(engine::Time::time());
    if (began) {
        currentInputState = InputState::DownThisFrom;
        startTime = now;
        startPos = touch;
        endPos = lastPos = engine::Input::mousePosition();
        deltaPos = 0.0f;
        currentState = PageState::Dragging;
    } else if (held && currentState == PageState::Dragging) {
        currentInputState = InputState::IsHeldDown;
        endPos = touch;
        deltaPos = endPos.x - lastPos.x;
        lastPos = endPos;
    }
    if (ended && currentState == PageState::Dragging) Release();
}

void DragCamera::Release() {
    currentInputState = InputState::UpThisFrame;
    endTime = static_cast<float>(engine::Time::time());
    deltaTime = endTime - startTime;
    // A tap whose press and release arrive in one frame took no time: it has
    // no speed to glide at (dividing would leave the glide waiting forever
    // for a speed that is not a number to fade to zero).
    OnRelease(deltaTime > 0.0f ? deltaPos / deltaTime : 0.0f);
    deltaPos = 0.0f;
}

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
    if (currentState != PageState::Stable) return;
    const CameraRange range = limits ? limits() : CameraLimits::AreaLocations();
    leftMostX = range.left;
    rightMostX = range.right;
    ShowTowards(leftMostX, rightMostX);
}

}  // namespace game
