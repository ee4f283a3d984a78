/*
 * Moves and zooms its object's camera from held keys, scaling each step by the frame's time so
 * that speed doesn't depend on the frame rate. Position is changed on a copy and written back
 * once.
 */
#include "game/Input/CameraController.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"

namespace game {

void CameraController::Start() { engine::Time::SetTargetFrameRate(60); }

void CameraController::Update() {
    const float dt = engine::Time::deltaTime();
    const float d = dt * m_cameraSpeed;
    engine::Vector3 position = transform().position();
    if (engine::Input::GetKey("W")) {
        // Each bound applies only in the direction of travel. From y = 6, W jumps to 4 while S
        // walks down gradually. W wins when both are held.
        position.y = std::min(4.0f, position.y + d);
    } else if (engine::Input::GetKey("S")) {
        position.y = std::max(-1.0f, position.y - d);
    }
    if (engine::Input::GetKey("A")) {
        position.x = std::max(-15.0f, position.x - d);
    } else if (engine::Input::GetKey("D")) {
        position.x = std::min(15.0f, position.x + d);
    }
    transform().SetPosition(position);
    if (engine::Camera* camera = gameObject().GetComponent<engine::Camera>()) {
        if (engine::Input::GetKey("I")) {
            camera->orthographicSize -= dt * m_zoomSpeed;
        } else if (engine::Input::GetKey("O")) {
            camera->orthographicSize += dt * m_zoomSpeed;
        }
    }
}

}  // namespace game
