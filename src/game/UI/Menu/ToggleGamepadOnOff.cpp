/*
 * Shows and flips gamepad play, whose state is held by the DetectGamepad. ToggleGamepad plays the
 * click and passes the opposite state to SetStatus, which hands it to the detector and redraws the
 * label from what the detector then reports.
 */
#include "game/UI/Menu/ToggleGamepadOnOff.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/UIText.h"
#include "game/Input/DetectGamepad.h"
#include "game/UI/Menu/MenuText.h"

namespace game {
namespace {

void Click(const std::string& event, const engine::Component& at) {
    if (!event.empty()) engine::AudioSystem::Get().PlayOneShot(event, at.transform().position());
}

}  // namespace

void ToggleGamepadOnOff::UpdateUI() {
    const DetectGamepad* detector = DetectGamepad::GetInstance();
    if (gamepad != nullptr) {
        MenuText::ShowComposed(*gamepad, MenuText::OnOff(InterfaceElements::CONTROLLER, detector && detector->GamepadEnabled()));
    }
}

// Makes no click, so code can set the state silently.
void ToggleGamepadOnOff::SetStatus(bool value) {
    if (DetectGamepad* detector = DetectGamepad::GetInstance()) {
        detector->SetGamepadStatus(value);
    } else {
        engine::Log::Warning("gamepad switch without a gamepad detector");
    }
    UpdateUI();
}

void ToggleGamepadOnOff::ToggleGamepad() {
    Click(buttonClick, *this);
    const DetectGamepad* detector = DetectGamepad::GetInstance();
    // A missing detector counts as off, so the flip asks for on; SetStatus then warns and the
    // label stays off.
    SetStatus(!(detector && detector->GamepadEnabled()));
}

}  // namespace game
