/*
 * Moves the player between the pause menu, the options screen and the screens below it. Each step
 * switches three things together: which screen is active, which group still answers, and which
 * buttons are handed to the input stack. Close and OnDisable both undo this, so the pause menu is
 * never left unresponsive.
 */
#include "game/UI/Village/PauseSettings.h"

#include "engine/Scene/GameObject.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/UI/UIGroup.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Input/InputStack.h"
#include "game/UI/Village/GameUI.h"

namespace game {

void PauseSettings::GamepadTo(engine::GameObject* screen) {
    InputStack* stack = InputStack::GetInstance();
    auto* buttons = screen ? screen->GetComponent<ControllerButtonInput>() : nullptr;
    // A screen that is null or has no ControllerButtonInput leaves the stack as it is.
    if (stack != nullptr && buttons != nullptr) stack->Add(buttons);
}

void PauseSettings::Open() {
    if (GameUI* screens = GameUI::GetInstance()) screens->PlayMenuButtonSound();
    if (pauseInput != nullptr && pauseInput->canvas != nullptr) pauseInput->canvas->interactable = false;
    if (options != nullptr) options->SetActive(true);
    if (optionsGroup != nullptr) optionsGroup->interactable = true;
    GamepadTo(options);
}

void PauseSettings::Close() {
    if (GameUI* screens = GameUI::GetInstance()) screens->PlayMenuButtonSound();
    HideAll();
    // Preferences are written once on leaving the settings, not at each change of screen.
    engine::PreferenceStore::Get().Save();
    if (pauseInput != nullptr && pauseInput->canvas != nullptr) pauseInput->canvas->interactable = true;
    if (InputStack* stack = InputStack::GetInstance(); stack != nullptr && pauseInput != nullptr) stack->Add(pauseInput);
}

void PauseSettings::ShowScreen(engine::GameObject* screen, bool value) {
    if (GameUI* screens = GameUI::GetInstance()) screens->PlayMenuButtonSound();
    // The options screen stays active beneath the one opened from it, so it must stop answering
    // until that one is hidden again.
    if (optionsGroup != nullptr) optionsGroup->interactable = !value;
    if (screen != nullptr) screen->SetActive(value);
    GamepadTo(value ? screen : options);
}

void PauseSettings::HideAll() {
    for (engine::GameObject* screen : {options, video, controls, about}) {
        if (screen != nullptr) screen->SetActive(false);
    }
}

void PauseSettings::OnDisable() {
    HideAll();
    // Needed when the menu goes away with a settings screen open: Open had switched this canvas
    // off, and it would still be off next time.
    if (pauseInput != nullptr && pauseInput->canvas != nullptr) pauseInput->canvas->interactable = true;
}

}  // namespace game
