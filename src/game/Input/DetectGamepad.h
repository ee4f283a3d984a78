#pragma once
// Whether a gamepad is connected, and whether the player chose to play with
// one. RespondToGamepad() (connected and enabled) is the one test the rest of
// the game uses to choose gamepad behaviour: the camera controller, the
// gamepad hints of the interface.
//
// The choice is stored under "Gamepad" (1 on, 0 off) and read on the first
// frame. The connection poll starts on the first frame too and looks at the
// list of joysticks once a second of game time (so it rests while the game
// is paused): the first pad found is taken; with no choice stored yet it
// turns gamepad play on (and stores 1), a stored 1 turns it on, a stored 0
// keeps it off. When the pad goes away the interface returns to its touch
// variants. The device layer drops a pulled-out pad from the list (it does
// not leave an empty name behind), so a list without any pad also counts as
// the pad gone.
//
// Switching variants calls Toggle on every ToggleControllerUI and hides the
// mouse cursor while gamepad play is on; OnModeChanged tells the rest (the
// camera's InputManager) that RespondToGamepad() may have changed.

#include "engine/Core/Event.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

namespace game {

class DetectGamepad : public engine::Component {
public:
    static constexpr const char* kGamepadPreference = "Gamepad";
    static constexpr float kPollSeconds = 1.0f;

    static DetectGamepad* GetInstance() { return mInstace; }
    // RespondToGamepad() of the running detector; false without one.
    static bool GamepadMode() { return mInstace != nullptr && mInstace->RespondToGamepad(); }

    bool isGamepadConnected = false;
    bool isGamepadEnabled = false;

    // Raised after the gamepad variants were switched on or off.
    static inline engine::Event<> OnModeChanged;

    bool GamepadConnected() const { return isGamepadConnected; }
    bool GamepadEnabled() const { return isGamepadEnabled; }
    bool RespondToGamepad() const { return isGamepadConnected && isGamepadEnabled; }

    void SetGamepadStatus(bool on);
    void ConnectGamePadUI();
    void RemoveGamePadUI();
    // One walk of the connection poll over the list of joystick names.
    void Poll();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine detect();

    static inline DetectGamepad* mInstace = nullptr;
};

}  // namespace game
