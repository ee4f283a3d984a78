#pragma once
// Chooses the camera controller that fits how the game is played: the drag
// camera for touch and mouse, the axis camera for a gamepad (and hides the
// other's scroll indicators). It chooses when it is created, when the
// village resumes from the pause, and whenever the gamepad detector switches
// gamepad play on or off; and it answers whether a screen point lies over
// the interface, which the touch cameras ask before they move.
//
// Without gamepad play the keyboard still moves the camera: when the
// camera axis (A, D) is held while the drag camera rests, the axis camera
// takes over, and the next touch or click gives the camera back to the drag
// camera. Whether the game is in gamepad mode is the detector's
// RespondToGamepad(); gamepadMode, when set, answers it instead (tests).

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace game {

class DragCamera;
class MoveCamera;

class InputManager : public engine::Component {
public:
    static InputManager* GetInstance() { return mInstance; }

    DragCamera* swipeMovement = nullptr;      // touch and mouse
    MoveCamera* controllerMovement = nullptr;  // gamepad (and the keyboard's axis)
    std::function<bool()> gamepadMode;

    void Awake() override { mInstance = this; }
    void Start() override { ChooseCameraController(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnResume() { ChooseCameraController(); }
    bool IsPointerOverUIObject(float x, float y) const;
    // The same through the running manager, or straight from the
    // interface's event system when there is none.
    static bool PointerOverInterface(float x, float y);

    void ChooseCameraController();
    bool GamepadMode() const;

private:
    void UseAxisCamera();
    void UseDragCamera();

    static inline InputManager* mInstance = nullptr;
    engine::Subscription mModeChanged;
};

}  // namespace game
