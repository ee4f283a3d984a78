/*
 * Shows the stored hint preference on a toggle and its label. SetHints stores first, then UpdateUI
 * reads the preference back; the toggle is set without notifying, so a refresh does not count as a
 * player's choice.
 */
#include "game/UI/Menu/HintsOnOff.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Toggle.h"
#include "game/UI/Menu/MenuText.h"
#include "game/UI/Village/FirstDayHints.h"

namespace game {

void HintsOnOff::UpdateUI() {
    const bool on = FirstDayHints::Enabled();
    if (toggle != nullptr) toggle->SetIsOnWithoutNotify(on);
    if (text != nullptr) MenuText::ShowComposed(*text, MenuText::OnOff(InterfaceElements::FirstDayHints, on));
}

void HintsOnOff::SetHints(bool on) {
    if (!buttonClick.empty()) engine::AudioSystem::Get().PlayOneShot(buttonClick, transform().position());
    FirstDayHints::SetEnabled(on);
    UpdateUI();
}

}  // namespace game
