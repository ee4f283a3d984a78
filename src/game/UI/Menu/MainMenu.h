#pragma once
// The main menu's screens: the first screen (play, options, quit, and the
// games service's buttons), the slot screen reached from it through an
// animated transition, and the pop-ups over them (the normal/hardcore
// choice, the delete confirmation, the options and their sub-screens, the
// quit confirmation). A new game goes to the opening cutscene; continuing
// goes straight to the village.
//
// Every button operation plays buttonClick (except Quit, SignIn's service
// calls and the service screens) and, where a screen opens, hands the
// gamepad to that screen (InputStack). The timelines decide which
// screen becomes interactable when a transition ends; the operations switch
// only the flags they name.
//
// When it is made, the menu reads the save slots from the store again (a
// game that just ended has changed them). On its first frame it runs the
// clock again (a game may have ended frozen), plays startSound, hides the
// pop-ups, gives the gamepad to the first screen and, for a player who
// signed in before, watches for the games service to report the sign-in.

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/SaveSlots.h"

namespace engine {
class GameObject;
class UIGroup;
}  // namespace engine

namespace game {

class MenuTimeline;

class MainMenu : public engine::Component {
public:
    static MainMenu* GetInstance() { return mInstance; }

    // Scene values.
    std::string startSound;
    std::string buttonClick;
    engine::UIGroup* play = nullptr;           // the slot screen
    engine::UIGroup* mainMenu = nullptr;       // the first screen
    engine::UIGroup* optionsCanvas = nullptr;  // the options screen
    MenuTimeline* playMainMenu = nullptr;      // the first screen's own animation
    MenuTimeline* playMenu = nullptr;          // first screen to slot screen
    MenuTimeline* playToMainMenu = nullptr;    // and back
    engine::GameObject* selectGameMode = nullptr;
    engine::GameObject* deleteSaveConfirm = nullptr;
    engine::GameObject* options = nullptr;
    engine::GameObject* langauge = nullptr;
    engine::GameObject* about = nullptr;
    engine::GameObject* video = nullptr;
    engine::GameObject* controller = nullptr;
    engine::GameObject* quit = nullptr;
    engine::GameObject* signInButton = nullptr;
    engine::GameObject* achievementButton = nullptr;
    engine::GameObject* leaderboardButton = nullptr;
    engine::GameObject* signOutButton = nullptr;

    SaveSlots currentSlot = SaveSlots::SaveSlot1;  // the slot a pop-up acts on

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void OnStartPress();
    void OnBackFromPlay();
    void OnMenuButtonPress();
    void CloseOptions();
    void ShowControls(bool value);
    void ShowLanguage(bool value);
    void ShowVideo(bool value);
    void ShowAbout(bool value);
    void ShowNewGamePopUp(SaveSlots slot);
    void CancelSelectGameMode();
    void StartNormalGame();
    void StartHardcoreGame();
    void LoadGame();
    void DeleteSavePopup(SaveSlots slot);
    void DeleteSaveYes();
    void CancelDeleteSave();
    void ShowQuit();
    void CancelQuit();
    void Quit();
    void SignIn();
    void SignOut();
    void ShowAchievements();
    void ShowLeaderBoards();

    // The four service buttons as when signed out, and as when signed in.
    void SignOutUI();
    void SignInUI();
    bool signInWatchRunning() const { return mWatching; }

    // Keeps a button's binding for as long as the menu lives.
    void Keep(engine::Subscription binding) { mBindings.push_back(std::move(binding)); }

private:
    void PlayClick();
    // Hands the gamepad to the screen on that object (if it takes buttons).
    void GamepadTo(engine::GameObject* screen);
    void GamepadTo(engine::UIGroup* screen);
    void SetInteractable(engine::UIGroup* group, bool interactable);
    void ShowSubScreen(engine::GameObject* screen, bool value);
    void StartGame(bool hardcore);
    void RefreshSlots();
    engine::Routine WatchSignIn();

    static inline MainMenu* mInstance = nullptr;
    bool mWatching = false;
    bool mLeaving = false;  // a scene change was asked for: no second one
    std::vector<engine::Subscription> mBindings;
};

}  // namespace game
