#pragma once
// Hands the gamepad's and keyboard's named buttons to the one screen that
// receives them: each screen calls Add when it opens, or when the screen
// below it becomes current again, and that replaces the receiver (there is
// no history). Every frame, on real time so that it also works while the
// game is paused, the buttons go to it in this order:
//
//   "Submit"   released  A    OnA
//   "Options"  pressed   Y    OnYDown
//   "Options"  released  Y    OnY
//   "Action"   released  X    OnX
//   "Cancel"   released  B    OnB
//   "LeftTab"  released  LB   OnLB
//   "RightTab" released  RB   OnRB
//
// For half a second of real time after each change of screen nothing is
// forwarded, so the release of the button that opened a screen cannot act
// on that screen as well; a change during the block starts the half second
// again. The focus moves to the new screen's default control (as soon as it
// has one: a panel may fill itself a frame later), and comes back
// to it whenever the focused control goes away (a sub-screen closed under
// it) while the player navigates with keys or a pad.
//
// The stack lives once, across scene loads (Spawn), on the object of the
// gamepad detector.

#include <string>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

namespace engine {
class Scene;
}

namespace game {

class ControllerButtonInput;

class InputStack : public engine::Component {
public:
    static constexpr float kIgnoreSeconds = 0.5f;

    static InputStack* GetInstance() { return mInstance; }
    // The run's stack and gamepad detector: made once, kept across loads.
    static InputStack& Spawn(engine::Scene& scene);

    ControllerButtonInput* currentSelected = nullptr;
    bool ignoreInput = false;

    void Add(ControllerButtonInput* newSelection);
    void OnGamePadConnected();
    // A screen going away stops being the receiver.
    void Forget(const ControllerButtonInput& screen);

    // The receiver's object name, or "" with none (the console shows it).
    std::string CurrentName() const;
    // How many buttons were forwarded (to a screen or to none) since start.
    int forwarded() const { return mForwarded; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine ListenAgainLater();
    void Forward(const char* letter, void (ControllerButtonInput::*operation)());
    void KeepFocus();

    static inline InputStack* mInstance = nullptr;
    engine::RoutineHandle mBlock;
    int mForwarded = 0;
    bool mDefaultPending = false;  // the current screen had no default control to focus yet
};

}  // namespace game
