#pragma once
// The 30 / 60 frames-per-second pair of toggles on the video screen: one is
// on, and flipping either sets the VideoController's choice, which takes
// effect at the next ApplySettings. The option (toggleOption) is shown only
// when the store build switch is off. Every flip plays buttonClick.

#include <string>

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class TargetFrameRate : public engine::Component {
public:
    engine::GameObject* toggleOption = nullptr;
    engine::Toggle* sixty = nullptr;
    engine::Toggle* thirty = nullptr;
    std::string buttonClick;

    void OnEnable() override;
    void ToggleSixty(bool isON);
    void ToggleThirty(bool isON);
};

}  // namespace game
