/*
 * Moves the menu from screen to screen: an operation typically turns the screen underneath off or
 * on through its group's interactable flag, shows or hides the screen on top, and hands the
 * gamepad over. The pop-ups about a save slot work in two steps: opening one stores the slot in
 * currentSlot, and the answer reads it back. mLeaving ends the menu's work once a scene change is
 * asked for, and mWatching keeps track of the routine that waits for a sign-in. Scene pointers may
 * be null; the step that needs one is then skipped.
 */
#include "game/UI/Menu/MainMenu.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/UI/UIGroup.h"
#include "game/Services/GameCenter.h"
#include "game/Input/InputStack.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/UI/Menu/MenuTimeline.h"
#include "game/UI/Menu/SaveSlotUI.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void MainMenu::Awake() {
    mInstance = this;
    // The slots are read from the store as the menu opens (a game that just
    // ended has changed them), before anything of the new scene runs: a new
    // game made before the menu's first frame is then not undone by it.
    if (SaveLoadUtility* saves = SaveLoadUtility::GetInstance()) {
        saves->LoadAllSlots();
    } else {
        engine::Log::Warning("main menu without save slots: there is nothing to start or continue");
    }
}

// Clears the instance only if it is still this menu, so a newer menu that has already registered
// itself in Awake is not unregistered by the old one going away.
void MainMenu::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

// Brings the menu to its resting state. The pop-ups are hidden here, so their pointers must be
// filled in before this runs; one assigned later would stay as it was built. The service buttons
// start as signed out, and WatchSignIn changes them once the service confirms, so a remembered
// sign-in is not shown before it is real.
void MainMenu::Start() {
    engine::Time::SetTimeScale(1.0f);
    if (!startSound.empty()) engine::AudioSystem::Get().PlayOneShot(startSound, transform().position());
    for (engine::GameObject* popup : {selectGameMode, deleteSaveConfirm, options, langauge, about, video, controller, quit}) {
        if (popup != nullptr) popup->SetActive(false);
    }
    GamepadTo(mainMenu);
    RefreshSlots();
    SignOutUI();
    if (engine::PreferenceStore::Get().GetInt(GameCenter::kSignInPreference, 0) == 1) StartRoutine(WatchSignIn());
    if (playMainMenu != nullptr) playMainMenu->Play();
}

void MainMenu::PlayClick() {
    if (!buttonClick.empty()) engine::AudioSystem::Get().PlayOneShot(buttonClick, transform().position());
}

// Does nothing without a router, a screen or a ControllerButtonInput on the screen's object.
// Nothing is added then, so the router keeps whatever it had.
void MainMenu::GamepadTo(engine::GameObject* screen) {
    InputStack* router = InputStack::GetInstance();
    if (router == nullptr || screen == nullptr) return;
    if (auto* buttons = screen->GetComponent<ControllerButtonInput>()) router->Add(buttons);
}

// The conditional yields a GameObject pointer even for null, which selects the other overload and
// its null check.
void MainMenu::GamepadTo(engine::UIGroup* screen) { GamepadTo(screen ? &screen->gameObject() : nullptr); }

void MainMenu::SetInteractable(engine::UIGroup* group, bool interactable) {
    if (group != nullptr) group->interactable = interactable;
}

void MainMenu::RefreshSlots() {
    for (SaveSlotUI* slot : scene().FindObjectsOfType<SaveSlotUI>(true)) slot->Refresh();
}

void MainMenu::OnStartPress() {
    PlayClick();
    SetInteractable(mainMenu, false);
    // The slot screen is up before the gamepad looks for its first slot.
    if (play != nullptr) play->gameObject().SetActive(true);
    GamepadTo(play);
    // Both other timelines are stopped before the transition starts, so that two animations do not
    // drive the menu at once. The slot screen's interactable flag is not touched here.
    if (playMainMenu != nullptr) playMainMenu->Stop();
    if (playToMainMenu != nullptr) playToMainMenu->Stop();
    if (playMenu != nullptr) playMenu->Play();
}

// The mirror of OnStartPress: the slot screen stops taking input first, and the first screen is
// active again before its transition plays and the gamepad moves to it.
void MainMenu::OnBackFromPlay() {
    PlayClick();
    SetInteractable(play, false);
    if (mainMenu != nullptr) mainMenu->gameObject().SetActive(true);
    if (playMainMenu != nullptr) playMainMenu->Stop();
    if (playMenu != nullptr) playMenu->Stop();
    if (playToMainMenu != nullptr) playToMainMenu->Play();
    GamepadTo(mainMenu);
}

void MainMenu::OnMenuButtonPress() {
    PlayClick();
    SetInteractable(mainMenu, false);
    if (options != nullptr) options->SetActive(true);
    // Set on each opening, because ShowSubScreen may have left the options' flag off.
    SetInteractable(optionsCanvas, true);
    GamepadTo(options);
}

void MainMenu::CloseOptions() {
    PlayClick();
    SetInteractable(mainMenu, true);
    if (options != nullptr) options->SetActive(false);
    // Written to the store once as the options close, whichever of their screens changed a
    // preference.
    engine::PreferenceStore::Get().Save();
    GamepadTo(mainMenu);
}

// Opens (true) or closes (false) a screen over the options. ShowVideo(true) turns the options'
// flag off, shows video and gives it the gamepad; ShowVideo(false) turns the flag on, hides video
// and returns the gamepad to the options.
void MainMenu::ShowSubScreen(engine::GameObject* screen, bool value) {
    PlayClick();
    SetInteractable(optionsCanvas, !value);
    if (screen == nullptr) {
        engine::Log::Warning("main menu: that options screen is not part of this menu yet");
        // The flag was turned off above for a screen that does not exist; without this the options
        // would stay on view but take no input.
        SetInteractable(optionsCanvas, true);
        return;
    }
    screen->SetActive(value);
    GamepadTo(value ? screen : options);
}

void MainMenu::ShowControls(bool value) { ShowSubScreen(controller, value); }
void MainMenu::ShowLanguage(bool value) { ShowSubScreen(langauge, value); }
void MainMenu::ShowVideo(bool value) { ShowSubScreen(video, value); }
void MainMenu::ShowAbout(bool value) { ShowSubScreen(about, value); }

void MainMenu::ShowNewGamePopUp(SaveSlots slot) {
    PlayClick();
    SetInteractable(play, false);
    // Kept for StartGame, which runs only after a mode is chosen and is not told the slot.
    currentSlot = slot;
    if (selectGameMode != nullptr) selectGameMode->SetActive(true);
    GamepadTo(selectGameMode);
}

void MainMenu::CancelSelectGameMode() {
    PlayClick();
    SetInteractable(play, true);
    if (selectGameMode != nullptr) selectGameMode->SetActive(false);
    GamepadTo(play);
}

void MainMenu::StartGame(bool hardcore) {
    PlayClick();
    // Checked before the save is made, so a second press while the scene change is pending does
    // not create the save again.
    if (mLeaving) return;
    SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    if (saves == nullptr) {
        engine::Log::Warning("main menu: no save slots, no new game");
        return;
    }
    if (!saves->CreateNewSave(hardcore, currentSlot)) {
        // A damaged slot is offered only its deletion; nothing else may replace it.
        engine::Log::Warning("main menu: slot ", EnumName(currentSlot), " is damaged; no new game there");
        return;
    }
    // Set only after the save was created. A refused slot returns earlier with the pop-up still
    // open, and the player can still cancel or choose again.
    mLeaving = true;
    engine::Engine::Get().scenes().LoadScene("startCutscene");
}

void MainMenu::StartNormalGame() { StartGame(false); }
void MainMenu::StartHardcoreGame() { StartGame(true); }

void MainMenu::LoadGame() {
    PlayClick();
    if (mLeaving) return;
    // The same flag as in StartGame, so whichever of the two comes first decides the scene.
    mLeaving = true;
    engine::Engine::Get().scenes().LoadScene("world");
}

void MainMenu::DeleteSavePopup(SaveSlots slot) {
    PlayClick();
    SetInteractable(play, false);
    currentSlot = slot;
    if (deleteSaveConfirm != nullptr) deleteSaveConfirm->SetActive(true);
    GamepadTo(deleteSaveConfirm);
}

// Closes the pop-up and returns to the slot screen even when there is no save utility to delete
// with. The slots are refreshed after the deletion, so that they show the store as it is now.
void MainMenu::DeleteSaveYes() {
    PlayClick();
    if (deleteSaveConfirm != nullptr) deleteSaveConfirm->SetActive(false);
    if (SaveLoadUtility* saves = SaveLoadUtility::GetInstance()) saves->DeleteSave(currentSlot);
    RefreshSlots();
    GamepadTo(play);
    SetInteractable(play, true);
}

void MainMenu::CancelDeleteSave() {
    PlayClick();
    if (deleteSaveConfirm != nullptr) deleteSaveConfirm->SetActive(false);
    GamepadTo(play);
    SetInteractable(play, true);
}

void MainMenu::ShowQuit() {
    PlayClick();
    SetInteractable(mainMenu, false);
    if (quit != nullptr) quit->SetActive(true);
    GamepadTo(quit);
}

void MainMenu::CancelQuit() {
    PlayClick();
    SetInteractable(mainMenu, true);
    if (quit != nullptr) quit->SetActive(false);
    GamepadTo(mainMenu);
}

void MainMenu::Quit() {
    engine::Log::Info("main menu: quit");
    engine::Engine::Get().Quit();
}

void MainMenu::SignIn() {
    PlayClick();
    GameCenter* games = GameCenter::GetInstance();
    if (games == nullptr) {
        engine::Log::Warning("main menu: no games service to sign in to");
        return;
    }
    games->SignIn();
    // A watch still running, from Start or an earlier press, also catches this sign-in, so a
    // second one is not started.
    if (!mWatching) StartRoutine(WatchSignIn());
}

void MainMenu::SignOut() {
    PlayClick();
    // The buttons change at once and do not depend on a service being there.
    SignOutUI();
    if (GameCenter* games = GameCenter::GetInstance()) games->SignOut();
}

void MainMenu::ShowAchievements() {
    if (GameCenter* games = GameCenter::GetInstance()) games->ShowAchievements();
}

void MainMenu::ShowLeaderBoards() {
    if (GameCenter* games = GameCenter::GetInstance()) games->ShowLeaderBoards();
}

void MainMenu::SignOutUI() {
    if (signInButton != nullptr) signInButton->SetActive(true);
    for (engine::GameObject* button : {achievementButton, leaderboardButton, signOutButton}) {
        if (button != nullptr) button->SetActive(false);
    }
}

void MainMenu::SignInUI() {
    if (signInButton != nullptr) signInButton->SetActive(false);
    for (engine::GameObject* button : {achievementButton, leaderboardButton, signOutButton}) {
        if (button != nullptr) button->SetActive(true);
    }
}

// Has no time limit: it runs until the player is signed in, even if the sign-in was refused or
// given up. The service is looked up again on each pass, so one that appears late or is replaced
// is still found. If the player is already signed in, the buttons change without waiting a frame.
engine::Routine MainMenu::WatchSignIn() {
    mWatching = true;
    // Checked every frame until the service reports the player signed in.
    while (true) {
        const GameCenter* games = GameCenter::GetInstance();
        if (games != nullptr && games->IsAuthenticated()) break;
        co_await engine::NextFrame{};
    }
    SignInUI();
    mWatching = false;
}

}  // namespace game
