#pragma once
// The camera for touch and mouse play: the first finger drags the village
// sideways; past the last unlocked area it pulls at most
// maxDeviationFromLimit further and springs back when let go; let go within
// the limits it glides on and slows down. At rest it refreshes its limits
// and the two scroll indicators (more village to the left, to the right).
// A touch that begins on the interface never moves it; a drag that slides
// onto the interface is let go there.
//
// Only the camera's x changes. The limits come from limits (CameraLimits);
// they are refreshed only at rest, every frame and whenever an area is
// unlocked (while the controller is enabled).

#include "game/Input/CameraLimits.h"
#include "game/Input/InputState.h"
#include "game/Input/TouchCamera.h"

namespace game {

class DragCamera : public TouchCamera {
public:
    InputState currentInputState = InputState::UpThisFrame;
    float leftMostX = 0.0f;
    float rightMostX = 0.0f;
    float dragMultiplier = 0.02f;      // world units per pixel; also the follow factor
    float resetSnapMultiplier = 0.01f; // follow factor of the spring back
    float friction = 0.1f;             // the glide speed is multiplied by it every frame
    float moveTo = 0.0f;
    float moveSpeed = 0.0f;
    float maxDeviationFromLimit = 2.0f;
    CameraLimits::Provider limits = &CameraLimits::AreaLocations;

    void Start() override;
    void Update() override;

    void ShowValidButtons() override;
    void OnRelease(float speed) override;

private:
    void OnTouchPhase(InputState phase) override { currentInputState = phase; }
    void Step(float dt);
};

}  // namespace game
