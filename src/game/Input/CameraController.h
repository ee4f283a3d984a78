#pragma once
// A keyboard camera for development: W and S raise and lower it (between
// -1 and 4), A and D move it along the strip (between -15 and 15), I and O
// zoom in and out. It also sets the target frame rate to 60 on its first
// frame. No scene carries it in play.

#include "engine/Scene/Component.h"

namespace game {

class CameraController : public engine::Component {
public:
    float m_cameraSpeed = 2.0f;  // world units per second
    float m_zoomSpeed = 5.0f;    // orthographic size units per second

    void Start() override;
    void Update() override;
};

}  // namespace game
