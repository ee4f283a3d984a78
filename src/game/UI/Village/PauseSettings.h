#pragma once
// The settings screens opened from the village's pause menu: Options opens
// the options screen over the pause menu (which stops answering meanwhile),
// and from there the video, controls and about screens; Back returns step by
// step to the pause menu, which takes the buttons again. The game stays
// paused throughout. When the pause menu closes (Resume), every settings
// screen closes with it. The language is chosen in the main menu only.

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
class UIGroup;
}  // namespace engine

namespace game {

class ControllerButtonInput;

class PauseSettings : public engine::Component {
public:
    engine::GameObject* options = nullptr;
    engine::UIGroup* optionsGroup = nullptr;
    engine::GameObject* video = nullptr;
    engine::GameObject* controls = nullptr;
    engine::GameObject* about = nullptr;
    ControllerButtonInput* pauseInput = nullptr;  // the pause menu's buttons

    void Open();
    void Close();
    void ShowScreen(engine::GameObject* screen, bool value);

    void OnDisable() override;

private:
    static void GamepadTo(engine::GameObject* screen);
    void HideAll();
};

}  // namespace game
