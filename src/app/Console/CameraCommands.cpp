#include <nlohmann/json.hpp>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "game/Input/DragCamera.h"
#include "game/Input/InputManager.h"
#include "game/Input/MoveCamera.h"
#include "game/Core/EnumNames.h"

// The village camera in the snapshot: where it looks, which controller
// moves it (the drag camera for touch and mouse, the axis camera for a
// gamepad) and that controller's state and limits, so scripts can drag it
// with pointer commands and watch it glide and spring back.

namespace app {
namespace {

template <typename Controller>
nlohmann::ordered_json ControllerState(const char* name, const Controller& controller) {
    return {{"name", name},
            {"state", game::EnumName(controller.currentState)},
            {"leftMostX", controller.leftMostX},
            {"rightMostX", controller.rightMostX}};
}

nlohmann::ordered_json CameraState() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return nullptr;
    nlohmann::ordered_json state = {{"x", camera->transform().position().x}, {"y", camera->transform().position().y}};
    const game::InputManager* input = game::InputManager::GetInstance();
    nlohmann::ordered_json controller = nullptr;
    if (input != nullptr && input->swipeMovement != nullptr && input->swipeMovement->isActiveAndEnabled()) {
        controller = ControllerState("DragCamera", *input->swipeMovement);
    } else if (input != nullptr && input->controllerMovement != nullptr && input->controllerMovement->isActiveAndEnabled()) {
        controller = ControllerState("MoveCamera", *input->controllerMovement);
    }
    state["controller"] = controller;
    return state;
}

}  // namespace

void RegisterCameraCommands(CommandRegistry& registry) { registry.SetStateField("camera", CameraState); }

}  // namespace app
