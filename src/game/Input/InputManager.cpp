/*
 * Keeps the drag camera and the axis camera from running together by enabling one as it disables
 * the other. ChooseCameraController decides by gamepad mode at start, on resume and on each mode
 * change; Update adds the switches between keyboard and pointer while gamepad mode is off.
 */
#include "game/Input/InputManager.h"

#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"
#include "game/Input/CameraGuide.h"
#include "game/Input/DetectGamepad.h"
#include "game/Input/DragCamera.h"
#include "game/Input/MoveCamera.h"

namespace game {

void InputManager::OnEnable() { mModeChanged = DetectGamepad::OnModeChanged.Subscribe([this] { ChooseCameraController(); }); }

// The subscribed lambda holds this, so the subscription must not outlive the enabled component.
void InputManager::OnDisable() { mModeChanged.Reset(); }

void InputManager::OnDestroy() {
    // Awake lets a newer manager take over mInstance, so an older one being destroyed must leave
    // that entry alone.
    if (mInstance == this) mInstance = nullptr;
}

bool InputManager::GamepadMode() const { return gamepadMode ? gamepadMode() : DetectGamepad::GamepadMode(); }

void InputManager::UseAxisCamera() {
    if (swipeMovement != nullptr) {
        swipeMovement->HideIndicators();
        swipeMovement->SetEnabled(false);
    }
    if (controllerMovement != nullptr) controllerMovement->SetEnabled(true);
}

void InputManager::UseDragCamera() {
    if (controllerMovement != nullptr) controllerMovement->HideIndicators();
    if (swipeMovement != nullptr) swipeMovement->SetEnabled(true);
    if (controllerMovement != nullptr) controllerMovement->SetEnabled(false);
}

void InputManager::ChooseCameraController() {
    if (GamepadMode()) {
        UseAxisCamera();
    } else {
        UseDragCamera();
    }
}

void InputManager::Update() {
    if (GamepadMode() || swipeMovement == nullptr || controllerMovement == nullptr) return;
    const bool axisHeld = engine::Input::GetAxis(MoveCamera::kAxis) != 0.0f;
    // The axis takes over only from a camera at rest, so a key held during a drag or glide waits
    // until that movement has ended. If a click comes in the same frame as a takeover, the axis
    // wins and the click is not looked at here.
    if (swipeMovement->enabled() && axisHeld && swipeMovement->currentState == PageState::Stable) {
        UseAxisCamera();
    } else if (controllerMovement->enabled() && engine::Input::GetMouseButtonDown(0)) {
        UseDragCamera();
    }
}

bool InputManager::IsPointerOverUIObject(float x, float y) const { return engine::EventSystem::IsPointerOverUIObject(x, y); }

bool InputManager::PointerOverInterface(float x, float y) {
    // The view's own arrows and markers count with the interface: a tap on
    // them pages the view instead of starting a drag.
    if (CameraGuide::Catches({x, y})) return true;
    return mInstance != nullptr ? mInstance->IsPointerOverUIObject(x, y) : engine::EventSystem::IsPointerOverUIObject(x, y);
}

}  // namespace game
