#pragma once
// The camera for gamepad play: the "MoveCamera" axis (the left stick, the
// d-pad, A and D) moves the village sideways at speed, up to
// maxDeviationFromLimit past the last unlocked area; when the axis is let
// go the camera springs back within the limits. At rest it refreshes the
// limits and the scroll indicators, as the drag camera does.

#include "game/Input/CameraLimits.h"
#include "game/Input/CameraControl.h"
#include "game/Core/SpatialIndices.h"

namespace game {

class MoveCamera : public CameraControl {
public:
    static constexpr const char* kAxis = "MoveCamera";

    SpatialIndices currentIndex = SpatialIndices::Center;
    float speed = 2.0f;  // world units per second at full axis; also the follow factor
    float maxDeviationFromLimit = 2.0f;
    float leftMostX = 0.0f;
    float rightMostX = 0.0f;
    CameraLimits::Provider limits = &CameraLimits::AreaLocations;

    void Update() override;

    void ShowValidButtons() override;
    void OnDoneMoving(SpatialIndices newIndex);
};

}  // namespace game
