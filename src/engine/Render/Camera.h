#pragma once
// An orthographic side-view camera on a scene object: it looks at its
// object's x and y and shows 2 x orthographicSize world units vertically at
// every aspect ratio (CameraMapping). Without a target texture it is a
// candidate for the main camera, which draws the screen; with one it draws
// into that picture (the water reflection) before the main camera draws.

#include <memory>

#include "engine/Core/Math.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/RenderTexture.h"
#include "engine/Scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.15f, 0.11f, 0.18f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;
    // Target cameras draw in increasing depth.
    int depth = 0;

    CameraMapping MappingFor(PixelSize output) const;
    // The first active camera without a target texture in the loaded
    // scenes (the persistent scene first), or nullptr.
    static Camera* main();
};

}  // namespace engine
