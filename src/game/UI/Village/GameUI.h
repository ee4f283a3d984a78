#pragma once
// The village's screens around the HUD: the pause menu, the quit question and
// the game-over screen. It switches between them, dims the world behind a
// menu, stops the game clock while one is open (time scale 0 freezes every
// routine, tween and timer of the village) and starts it again, and carries
// the player to a reloaded dawn or back to the main menu.
//
//   first frame  HUD shown, the other screens hidden, no shade
//   GameOver     HUD hidden, game-over screen and shade shown, clock stopped
//   Pause        pause menu and shade over the HUD, clock stopped
//   Resume       pause menu and shade gone, clock running, the open panel
//                gets the gamepad's focus again
//   OnQuit / OnQuitNo / OnQuitYes   the quit question, and "MainMenu"
//   Restart      the slot read again as the last dawn stored it (not in
//                hardcore), then "world" loads anew
//
// Every change of screen hands the gamepad and keyboard buttons to that
// screen (InputStack.Add): the HUD on the first frame and on resume, the
// pause menu, the quit question, the game-over screen. While a menu is
// open the screens under it stop answering (their groups are not
// interactable), so the focus cannot wander behind the shade.
//
// It also plays the interface's clicks: PlayMenuButtonSound for every panel
// button, PlayTabButtonSound for the tabs.

#include <string>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/GameOverNotice.h"

namespace engine {
class GameObject;
}

namespace game {

class ControllerButtonInput;

class GameUI : public engine::Component, public GameOverNotice {
public:
    static GameUI* GetInstance() { return mInstance; }

    // Scene values.
    engine::GameObject* hud = nullptr;
    engine::GameObject* pauseMenu = nullptr;
    engine::GameObject* gameOver = nullptr;
    engine::GameObject* quitConfirm = nullptr;
    // The full-screen shade that darkens the world behind a menu (and keeps
    // presses away from the HUD under it).
    engine::GameObject* cameraWithBlur = nullptr;
    // The gamepad target of each screen.
    ControllerButtonInput* hudInput = nullptr;
    ControllerButtonInput* pauseInput = nullptr;
    ControllerButtonInput* gameOverInput = nullptr;
    ControllerButtonInput* quitInput = nullptr;
    std::string tabClick;
    std::string buttonClick;
    std::string menuButtonClick;

    void Awake() override {
        mInstance = this;
        Listen();
    }
    void Start() override;
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
        StopListening();
    }

    void GameOver();
    void Pause();
    void Resume();
    void Restart();
    void OnQuit();
    void OnQuitYes();
    void OnQuitNo();

    void PlayMenuButtonSound();
    void PlayTabButtonSound();

    // The developer's stock: plenty of everything, to try late buildings.
    void AddResources();

    bool IsPaused() const;
    int gameOverShown = 0;  // how often the game-over screen was shown

private:
    void PlayAtHere(const std::string& eventPath) const;
    void ShowPauseWindow(bool shown);
    // The game went to the background: the player comes back to the pause menu.
    void PauseForBackground();
    static void Show(engine::GameObject* screen, bool shown);
    static void GamepadTo(ControllerButtonInput* screen);
    static void SetAnswering(ControllerButtonInput* screen, bool answering);

    static inline GameUI* mInstance = nullptr;
    engine::Subscription mBackgroundSubscription;
};

}  // namespace game
