#pragma once
// Shows the gamepad variant of an interface element (ControllerShow: a
// button's letter, a hint) and hides its touch variant (NoControllerShow),
// or the other way round. When enabled it follows the gamepad detector's
// RespondToGamepad(); the detector calls Toggle on every one of them when a
// pad is connected, removed, or gamepad play is switched.

#include <vector>

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class ToggleControllerUI : public engine::Component {
public:
    engine::GameObject* ControllerShow = nullptr;
    engine::GameObject* NoControllerShow = nullptr;

    // Every one alive, in every loaded scene.
    static const std::vector<ToggleControllerUI*>& All() { return sAll; }

    void Toggle(bool hasController);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline std::vector<ToggleControllerUI*> sAll;
};

}  // namespace game
