/*
 * Builds a camera's projection afresh from its object's current position, and searches the scenes
 * for the camera that draws the screen.
 */
#include "engine/Render/Camera.h"

#include "engine/Engine.h"
#include "engine/Scene/Transform.h"

namespace engine {

CameraMapping Camera::MappingFor(PixelSize output) const {
    const Vector3 position = transform().position();
    return CameraMapping({position.x, position.y}, orthographicSize, output);
}

Camera* Camera::main() {
    if (!Engine::Exists()) return nullptr;
    for (Camera* camera : Engine::Get().scenes().FindObjectsOfType<Camera>()) {
        // Inactive cameras are passed over, so the answer can change between calls.
        if (camera->isActiveAndEnabled() && !camera->targetTexture) return camera;
    }
    return nullptr;
}

}  // namespace engine
