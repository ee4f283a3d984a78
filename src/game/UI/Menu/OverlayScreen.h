#pragma once
// A screen shown over whatever screen asked for it (the games service's
// achievements and leaderboard): while it is open the screen below stops
// answering and the gamepad's buttons go to this one; closing it gives both
// back to the screen below.

namespace engine {
class GameObject;
class UIGroup;
}  // namespace engine

namespace game {

class ControllerButtonInput;

class OverlayScreen {
public:
    // Shows `screen` over the screen that has the buttons now.
    void Open(engine::GameObject& screen);
    // Hides `screen` (when there is one) and hands the buttons back.
    void Close(engine::GameObject* screen);

private:
    ControllerButtonInput* mReturnTo = nullptr;
    engine::UIGroup* mCovered = nullptr;
};

}  // namespace game
