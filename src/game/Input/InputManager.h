#pragma once
// Chooses the camera controller that fits how the game is played: the drag
// camera for touch and mouse, the axis camera for a gamepad (and hides the
// other's scroll indicators). It chooses when it is created and again when
// the village resumes from the pause, and answers whether a screen point
// lies over the interface, which the touch cameras ask before they move.
//
// Whether the game is played with a gamepad is the input stack's to tell;
// until that exists, gamepadMode answers it (by default: never, so touch).

#include <functional>

#include "engine/Scene/Component.h"

namespace game {

class DragCamera;
class MoveCamera;

class InputManager : public engine::Component {
public:
    static InputManager* GetInstance() { return mInstance; }

    DragCamera* swipeMovement = nullptr;      // touch and mouse
    MoveCamera* controllerMovement = nullptr;  // gamepad
    // The gamepad mode of the game, asked at each choice.
    std::function<bool()> gamepadMode;

    void Awake() override { mInstance = this; }
    void Start() override { ChooseCameraController(); }
    void OnDestroy() override;

    void OnResume() { ChooseCameraController(); }
    bool IsPointerOverUIObject(float x, float y) const;
    // The same through the running manager, or straight from the
    // interface's event system when there is none.
    static bool PointerOverInterface(float x, float y);

    void ChooseCameraController();

private:
    static inline InputManager* mInstance = nullptr;
};

}  // namespace game
