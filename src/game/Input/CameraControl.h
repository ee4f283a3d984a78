#pragma once
// What the village's camera controllers share: their state (at rest or
// moving), the two scroll indicators (more village to the left, to the
// right) and their refresh whenever an area is unlocked while the
// controller is enabled, and the camera's x, the only coordinate they move.
// Each controller says when an indicator is shown (ShowValidButtons); the
// drag and gamepad cameras show one while the camera is short of that limit.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Input/PageState.h"

namespace engine {
class GameObject;
}

namespace game {

class CameraControl : public engine::Component {
public:
    PageState currentState = PageState::Stable;
    engine::GameObject* leftButton = nullptr;
    engine::GameObject* rightButton = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    void HideIndicators();
    // Refreshes the indicators (and the limits, where the controller has
    // them) while the camera is at rest.
    virtual void ShowValidButtons() = 0;

protected:
    float X() const;
    void SetX(float x);
    // Each indicator shown while the camera's x is short of its limit.
    void ShowTowards(float left, float right);

private:
    engine::Subscription mUnlock;
};

}  // namespace game
