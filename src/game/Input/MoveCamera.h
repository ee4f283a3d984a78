#pragma once
// The camera for gamepad play: the "MoveCamera" axis (the left stick, the
// d-pad, A and D) moves the village sideways at speed, up to
// maxDeviationFromLimit past the last unlocked area; when the axis is let
// go the camera springs back within the limits. At rest it refreshes the
// limits and the scroll indicators, as the drag camera does.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Input/CameraLimits.h"
#include "game/Input/PageState.h"
#include "game/Core/SpatialIndices.h"

namespace engine {
class GameObject;
}

namespace game {

class MoveCamera : public engine::Component {
public:
    static constexpr const char* kAxis = "MoveCamera";

    SpatialIndices currentIndex = SpatialIndices::Center;
    PageState currentState = PageState::Stable;
    float speed = 2.0f;  // world units per second at full axis; also the follow factor
    float maxDeviationFromLimit = 2.0f;
    engine::GameObject* leftButton = nullptr;
    engine::GameObject* rightButton = nullptr;
    float leftMostX = 0.0f;
    float rightMostX = 0.0f;
    CameraLimits::Provider limits = &CameraLimits::AreaLocations;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HideIndicators();
    void ShowValidButtons();
    void OnDoneMoving(SpatialIndices newIndex);

private:
    float X() const;
    void SetX(float x);

    engine::Subscription mUnlock;
};

}  // namespace game
