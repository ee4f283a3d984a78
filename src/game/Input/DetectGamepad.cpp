/*
 * Polls the joystick names at a fixed interval and switches the controller UI and the cursor when
 * a pad comes or goes. Two flags work together: isGamepadConnected follows the polled names, while
 * isGamepadEnabled follows the player's choice, kept in the preference store. Start loads that
 * choice before the polling routine begins.
 */
#include "game/Input/DetectGamepad.h"

#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "engine/Storage/PreferenceStore.h"
#include "game/Input/InputStack.h"
#include "game/Input/ToggleControllerUI.h"

namespace game {

void DetectGamepad::Awake() {
    // The first instance keeps the slot; a later one still polls but is not registered.
    if (mInstace == nullptr) mInstace = this;
}

void DetectGamepad::OnDestroy() {
    if (mInstace == this) mInstace = nullptr;
}

void DetectGamepad::Start() {
    const engine::PreferenceStore& store = engine::PreferenceStore::Get();
    // With nothing stored, isGamepadEnabled keeps the value it already had.
    if (store.HasKey(kGamepadPreference)) isGamepadEnabled = store.GetInt(kGamepadPreference, 0) == 1;
    isGamepadConnected = false;
    StartRoutine(detect());
}

void DetectGamepad::SetGamepadStatus(bool on) {
    isGamepadEnabled = on;
    engine::PreferenceStore& store = engine::PreferenceStore::Get();
    // The choice is saved before the UI changes, and from then on HasKey is true, so Poll follows
    // the stored value.
    store.SetInt(kGamepadPreference, on ? 1 : 0);
    store.Save();
    if (on) {
        ConnectGamePadUI();
    } else {
        RemoveGamePadUI();
    }
}

void DetectGamepad::ConnectGamePadUI() {
    const bool shown = RespondToGamepad();
    for (ToggleControllerUI* variant : ToggleControllerUI::All()) variant->Toggle(shown);
    engine::Input::SetCursorHidden(shown);
    // Raised after the variants and the cursor have switched, so listeners find both in their new
    // state.
    OnModeChanged.Raise();
}

void DetectGamepad::RemoveGamePadUI() {
    for (ToggleControllerUI* variant : ToggleControllerUI::All()) variant->Toggle(false);
    engine::Input::SetCursorHidden(false);
    OnModeChanged.Raise();
}

void DetectGamepad::Poll() {
    const std::vector<std::string>& names = engine::Input::GetJoystickNames();
    bool anyPad = false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) {
            if (isGamepadConnected) {
                isGamepadConnected = false;
                RemoveGamePadUI();
                engine::Log::Info("gamepad ", i, " is disconnected");
            }
            continue;
        }
        anyPad = true;
        // A pad already known needs no second setup, so the UI is not switched again at each poll.
        if (isGamepadConnected) break;
        engine::Log::Info("gamepad ", i, " connected: ", names[i]);
        isGamepadConnected = true;
        const engine::PreferenceStore& store = engine::PreferenceStore::Get();
        // No choice stored yet: the first pad turns the gamepad mode on and stores that as the
        // choice.
        if (!store.HasKey(kGamepadPreference)) {
            SetGamepadStatus(true);
            if (InputStack* stack = InputStack::GetInstance()) stack->OnGamePadConnected();
        } else if (store.GetInt(kGamepadPreference, 0) == 1) {
            isGamepadEnabled = true;
            ConnectGamePadUI();
            if (InputStack* stack = InputStack::GetInstance()) stack->OnGamePadConnected();
        } else {
            // The player had turned the mode off: the pad counts as connected, but the UI and the
            // stack are left alone.
            isGamepadEnabled = false;
        }
        break;
    }
    // Covers a list that has become empty, where the loop above never ran to notice the loss.
    if (!anyPad && isGamepadConnected) {
        isGamepadConnected = false;
        RemoveGamePadUI();
        engine::Log::Info("gamepad is disconnected");
    }
}

engine::Routine DetectGamepad::detect() {
    while (true) {
        // Waiting comes first, so the first poll falls one interval after Start; the wait also
        // hands control back between rounds of this endless loop.
        co_await engine::WaitForSeconds{kPollSeconds};
        Poll();
    }
}

}  // namespace game
