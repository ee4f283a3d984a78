/*
 * Switches between the two camera controllers, either of which may be null, and answers for the
 * touch cameras whether a screen point hits the interface.
 */
#include "game/Input/InputManager.h"

#include "engine/UI/EventSystem.h"
#include "game/Input/DragCamera.h"
#include "game/Input/MoveCamera.h"

namespace game {

void InputManager::OnDestroy() {
    // A newer manager may have taken mInstance over in its Awake, and destroying the older one
    // must not clear that pointer.
    if (mInstance == this) mInstance = nullptr;
}

void InputManager::ChooseCameraController() {
    // An unset gamepadMode counts as touch play, since calling an empty std::function would throw.
    const bool gamepad = gamepadMode && gamepadMode();
    if (gamepad) {
        if (swipeMovement != nullptr) {
            swipeMovement->HideIndicators();
            swipeMovement->SetEnabled(false);
        }
        if (controllerMovement != nullptr) controllerMovement->SetEnabled(true);
    } else {
        if (controllerMovement != nullptr) controllerMovement->HideIndicators();
        if (swipeMovement != nullptr) swipeMovement->SetEnabled(true);
        if (controllerMovement != nullptr) controllerMovement->SetEnabled(false);
    }
}

bool InputManager::IsPointerOverUIObject(float x, float y) const { return engine::EventSystem::IsPointerOverUIObject(x, y); }

bool InputManager::PointerOverInterface(float x, float y) {
    return mInstance != nullptr ? mInstance->IsPointerOverUIObject(x, y) : engine::EventSystem::IsPointerOverUIObject(x, y);
}

}  // namespace game
