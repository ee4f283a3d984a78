/*
 * Reports the state of input and of the settings screens as two snapshot fields, reading the live
 * singletons and changing nothing. Each provider depends on one object, InputStack for input and
 * VideoController for settings, and answers null without it. The other objects are optional: when
 * one is missing, its values fall back to a default so that the set of fields stays the same.
 */
#include <nlohmann/json.hpp>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Platform/UrlOpener.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIInspector.h"
#include "game/Audio/SoundController.h"
#include "game/Core/EnumNames.h"
#include "game/Effects/EffectsQuality.h"
#include "game/Input/DetectGamepad.h"
#include "game/Input/DragCamera.h"
#include "game/Input/InputManager.h"
#include "game/Input/InputStack.h"
#include "game/Input/MoveCamera.h"
#include "game/UI/Menu/VideoController.h"

// Input and settings in the snapshot: which screen takes the buttons (and
// whether they are ignored just after a change), where the focus is, the
// gamepad's connection and the player's choice, the camera controller in
// use; and every value of the settings screens, as they stand.

namespace app {
namespace {

nlohmann::ordered_json InputState() {
    const game::InputStack* stack = game::InputStack::GetInstance();
    if (stack == nullptr) return nullptr;
    const game::DetectGamepad* pad = game::DetectGamepad::GetInstance();
    const engine::EventSystem* events = engine::EventSystem::current();
    // No event system and nothing selected both end as a null focus here; focusVisible is false as
    // well when there is no event system.
    const engine::Selectable* focused = events ? events->selected() : nullptr;
    // Stays null when there is no InputManager or when neither camera controller is active.
    nlohmann::ordered_json camera = nullptr;
    if (const game::InputManager* manager = game::InputManager::GetInstance()) {
        // The drag controller is asked first, so if both were active the answer would be
        // DragCamera.
        if (manager->swipeMovement != nullptr && manager->swipeMovement->isActiveAndEnabled()) {
            camera = "DragCamera";
        } else if (manager->controllerMovement != nullptr && manager->controllerMovement->isActiveAndEnabled()) {
            camera = "MoveCamera";
        }
    }
    // Both branches are wrapped as JSON because a conditional expression needs one common type for
    // the name and for null.
    return {{"screen", stack->currentSelected ? nlohmann::ordered_json(stack->CurrentName()) : nlohmann::ordered_json(nullptr)},
            {"ignoring", stack->ignoreInput},
            {"forwarded", stack->forwarded()},
            {"focus", focused ? nlohmann::ordered_json(engine::UIInspector::PathOf(focused->gameObject())) : nlohmann::ordered_json(nullptr)},
            {"focusVisible", events != nullptr && events->focusVisible()},
            {"gamepadConnected", pad != nullptr && pad->GamepadConnected()},
            {"gamepadEnabled", pad != nullptr && pad->GamepadEnabled()},
            {"respondToGamepad", pad != nullptr && pad->RespondToGamepad()},
            {"cursorHidden", engine::Input::cursorHidden()},
            {"cameraController", camera}};
}

// Mixes two kinds of value: most are the choices held by the controllers, while frameRate,
// effectsLevel and lastOpenedAddress are asked of the engine or the effects directly. With no
// SoundController, sound and music are reported as on; with no DetectGamepad, gamepad is reported
// as off.
nlohmann::ordered_json SettingsState() {
    const game::VideoController* video = game::VideoController::GetInstance();
    if (video == nullptr) return nullptr;
    nlohmann::ordered_json modes = nlohmann::ordered_json::array();
    // Modes are listed by label, the same form as displayMode, so the current one can be found in
    // the list by comparing text.
    for (const engine::DisplayMode& mode : video->resolutions) modes.push_back(mode.Label());
    const game::SoundController* sound = game::SoundController::GetInstance();
    const game::DetectGamepad* pad = game::DetectGamepad::GetInstance();
    return {{"frameRate", engine::Time::targetFrameRate()},
            {"isSixtyOn", video->isSixtyOn},
            {"vsync", video->vSync},
            {"fullscreen", video->isFullScreen},
            {"displayMode", video->CurrentMode().Label()},
            {"displayModes", modes},
            {"modesFrom", video->modesFromDisplay ? "display" : "settings file"},
            {"antiAliasing", std::string(game::EnumName(video->antiAliasing))},
            // The choice on the video screen, and what the effects draw at now.
            {"effectsQuality", std::string(game::EffectsQuality::ChoiceName(video->effectsQuality))},
            {"effectsLevel", game::EffectsQuality::low() ? "Low" : "High"},
            {"appliedToWindow", video->appliedToWindow()},
            {"sound", sound == nullptr || sound->isSoundOn()},
            {"music", sound == nullptr || sound->isMusicOn()},
            {"gamepad", pad != nullptr && pad->GamepadEnabled()},
            {"lastOpenedAddress", engine::UrlOpener::lastOpened()}};
}

}  // namespace

// Neither name is among the fields RegisterCoreCommands sets up in advance, so these calls add
// fields instead of filling reserved ones.
void RegisterInputCommands(CommandRegistry& registry) {
    registry.SetStateField("input", InputState);
    registry.SetStateField("settings", SettingsState);
}

}  // namespace app
