#pragma once
// Builds the menu's pop-ups on its canvas and hands them to the menu: the
// normal/hardcore choice, the delete confirmation, the quit confirmation,
// the options screen (the controls, the autosave note and the language
// list), and the games service's achievements and
// leaderboard screens. Each takes the gamepad's B as its way back.

namespace engine {
class GameObject;
}

namespace game {

class MainMenu;

class MenuPopups {
public:
    static void Build(engine::GameObject& canvas, MainMenu& menu);
};

}  // namespace game
