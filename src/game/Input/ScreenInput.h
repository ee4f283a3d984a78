#pragma once
// Gives the gamepad and keyboard buttons to a screen object: the screen's
// ControllerButtonInput, made on first use with the screen's own group (or
// one added) and its focus starting on the screen's first control, and
// handed to the input stack. For screens built without one (the dungeon's
// panels, the final battle's screens); their owners bind its callbacks.

namespace engine {
class GameObject;
}

namespace game {

class ControllerButtonInput;

class ScreenInput {
public:
    static ControllerButtonInput& Of(engine::GameObject& screen);
    // Of(screen) becomes the stack's current screen; nothing without a stack or screen.
    static void GamepadTo(engine::GameObject* screen);
};

}  // namespace game
