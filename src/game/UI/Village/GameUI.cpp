/*
 * Switches the village between HUD, pause menu, quit question and game-over screen. Each
 * transition sets the same shared state by hand: which objects are active, the global time scale,
 * which input groups are interactable and which screen is added to the input stack. A new
 * transition therefore has to set every one of these that an earlier one may have changed. The
 * screen pointers are optional, and the small helpers at the end skip missing ones.
 */
#include "game/UI/Village/GameUI.h"

#include <utility>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Engine.h"
#include "engine/Platform/AppLifecycle.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIGroup.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/InputManager.h"
#include "game/Input/InputStack.h"
#include "game/UI/Village/HudUI.h"
#include "game/World/GameController.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void GameUI::Start() {
    Show(hud, true);
    Show(pauseMenu, false);
    Show(gameOver, false);
    Show(quitConfirm, false);
    Show(cameraWithBlur, false);
    mBackgroundSubscription = engine::AppLifecycle::OnEnterBackground.Subscribe([this] { PauseForBackground(); });
    GamepadTo(hudInput);
}

// Does nothing while another screen is up: a second Pause would bring the window back under the
// quit question, or lay the pause menu over the game-over screen.
void GameUI::PauseForBackground() {
    const bool overlayShown = IsPaused() || (gameOver != nullptr && gameOver->activeSelf()) ||
                              (quitConfirm != nullptr && quitConfirm->activeSelf());
    if (!overlayShown) Pause();
}

void GameUI::GamepadTo(ControllerButtonInput* screen) {
    // A screen without an input target leaves the stack as it is.
    if (InputStack* stack = InputStack::GetInstance(); stack != nullptr && screen != nullptr) stack->Add(screen);
}

void GameUI::SetAnswering(ControllerButtonInput* screen, bool answering) {
    if (screen != nullptr && screen->canvas != nullptr) screen->canvas->interactable = answering;
}

void GameUI::GameOver() {
    ++gameOverShown;
    Show(cameraWithBlur, true);
    engine::Time::SetTimeScale(0.0f);
    Show(hud, false);
    Show(pauseMenu, false);
    // Game over can arrive while other screens are open, so they are closed here as well.
    Show(quitConfirm, false);
    Show(gameOver, true);
    GamepadTo(gameOverInput);
}

void GameUI::Pause() {
    PlayAtHere(menuButtonClick);
    Show(cameraWithBlur, true);
    engine::Time::SetTimeScale(0.0f);
    // Resume closes the quit question without restoring the window that OnQuit hid, so it is shown
    // again here.
    ShowPauseWindow(true);
    Show(pauseMenu, true);
    SetAnswering(hudInput, false);
    // Likewise undoes the block OnQuit put on the pause menu's buttons.
    SetAnswering(pauseInput, true);
    GamepadTo(pauseInput);
}

void GameUI::Resume() {
    PlayAtHere(menuButtonClick);
    Show(cameraWithBlur, false);
    engine::Time::SetTimeScale(1.0f);
    Show(pauseMenu, false);
    Show(quitConfirm, false);
    SetAnswering(hudInput, true);
    GamepadTo(hudInput);
    // Called after the HUD answers again and has the gamepad.
    if (HudUI* hudUI = HudUI::GetInstance()) hudUI->OnResume();
    if (InputManager* input = InputManager::GetInstance()) input->OnResume();
}

void GameUI::Restart() {
    PlayAtHere(menuButtonClick);
    // Pause and GameOver leave the scale at 0, which would otherwise carry on past this screen.
    engine::Time::SetTimeScale(1.0f);
    // The slot is reloaded before the scene load is requested, so the world is built from the
    // reloaded state.
    if (SaveLoadUtility* saves = SaveLoadUtility::GetInstance()) saves->Reload();
    engine::Engine::Get().scenes().LoadScene("world");
}

// The quit question stands alone over the shade: the pause window under it
// would show its title and buttons round the smaller question's edges.
void GameUI::ShowPauseWindow(bool shown) {
    if (pauseMenu == nullptr) return;
    // Only the child window is switched. The menu object itself stays active, so IsPaused still
    // holds during the quit question.
    if (engine::GameObject* window = pauseMenu->Find("Window")) window->SetActive(shown);
}

void GameUI::OnQuit() {
    PlayAtHere(menuButtonClick);
    ShowPauseWindow(false);
    Show(quitConfirm, true);
    // The pause menu stays active underneath, so its buttons are stopped until OnQuitNo lets them
    // answer again.
    SetAnswering(pauseInput, false);
    GamepadTo(quitInput);
}

void GameUI::OnQuitYes() {
    PlayAtHere(menuButtonClick);
    engine::Engine::Get().scenes().LoadScene("MainMenu");
}

void GameUI::OnQuitNo() {
    PlayAtHere(menuButtonClick);
    Show(quitConfirm, false);
    ShowPauseWindow(true);
    SetAnswering(pauseInput, true);
    GamepadTo(pauseInput);
}

void GameUI::PlayMenuButtonSound() { PlayAtHere(buttonClick); }

void GameUI::PlayTabButtonSound() { PlayAtHere(tabClick); }

void GameUI::AddResources() {
    ResourceManager* resources = ResourceManager::GetInstance();
    if (resources == nullptr) {
        engine::Log::Warning("add resources: there is no resource stock in this scene");
        return;
    }
    static constexpr std::pair<Resource, int> kGifts[] = {
        {Resource::Wood, 1000},      {Resource::Food, 1000},  {Resource::Iron, 1000},
        {Resource::Coal, 1000},      {Resource::Skin, 1000},  {Resource::Leather, 500},
        {Resource::Steel, 500},      {Resource::AncientText, 100}, {Resource::Herbs, 100},
        {Resource::Gems, 100},       {Resource::MeteorShards, 100},
    };
    const GameController* controller = GameController::GetInstance();
    const engine::GameObject* player = controller ? controller->GetPlayerPosition() : nullptr;
    // The gifts are reported at the player's place, or at this object's when no player is found.
    const engine::Vector3 at = player ? player->transform().position() : transform().position();
    for (const auto& [resource, quantity] : kGifts) resources->AddResource(resource, quantity, at);
}

bool GameUI::IsPaused() const { return pauseMenu != nullptr && pauseMenu->activeSelf(); }

void GameUI::PlayAtHere(const std::string& eventPath) const {
    // An empty path means no sound is set for that click, and nothing is played.
    if (!eventPath.empty()) engine::AudioSystem::Get().PlayOneShot(eventPath, transform().position());
}

void GameUI::Show(engine::GameObject* screen, bool shown) {
    if (screen != nullptr) screen->SetActive(shown);
}

}  // namespace game
