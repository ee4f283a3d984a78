/*
 * Shows and flips the sound and music switches, whose state lives in the SoundController and not
 * here. ToggleSound and ToggleMusic work out the opposite of the current state and pass it to the
 * Set methods, which play the click, hand the state to the controller, save the store and refresh.
 * UpdateUI reads the controller again, so toggles and labels follow what it holds, not what was
 * asked for.
 */
#include "game/UI/Menu/SoundAndMusicOnOff.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/UI/Toggle.h"
#include "game/Audio/SoundController.h"
#include "game/UI/Menu/MenuText.h"

namespace game {
namespace {

void Click(const std::string& event, const engine::Component& at) {
    if (!event.empty()) engine::AudioSystem::Get().PlayOneShot(event, at.transform().position());
}

}  // namespace

void SoundAndMusicOnOff::UpdateUI() {
    // Without a controller both switches count as on. The toggles are set without notifying, so a
    // refresh is not taken for a new flip.
    const SoundController* switches = SoundController::GetInstance();
    const bool soundOn = switches == nullptr || switches->isSoundOn();
    const bool musicOn = switches == nullptr || switches->isMusicOn();
    if (sound != nullptr) sound->SetIsOnWithoutNotify(soundOn);
    if (music != nullptr) music->SetIsOnWithoutNotify(musicOn);
    if (soundText != nullptr) MenuText::ShowComposed(*soundText, MenuText::OnOff(InterfaceElements::SOUND, soundOn));
    if (musicText != nullptr) MenuText::ShowComposed(*musicText, MenuText::OnOff(InterfaceElements::MUSIC, musicOn));
}

void SoundAndMusicOnOff::SetSoundStatus(bool isOn) {
    Click(buttonClick, *this);
    if (SoundController* switches = SoundController::GetInstance()) {
        switches->SetSoundStatus(isOn);
    } else {
        engine::Log::Warning("sound switch without a sound controller");
    }
    engine::PreferenceStore::Get().Save();
    UpdateUI();
}

void SoundAndMusicOnOff::SetMusicStatus(bool isOn) {
    Click(buttonClick, *this);
    if (SoundController* switches = SoundController::GetInstance()) {
        switches->SetMusicStatus(isOn);
    } else {
        engine::Log::Warning("music switch without a sound controller");
    }
    engine::PreferenceStore::Get().Save();
    UpdateUI();
}

void SoundAndMusicOnOff::ToggleSound() {
    const SoundController* switches = SoundController::GetInstance();
    // With no controller this asks for off, SetSoundStatus only warns, and UpdateUI shows on
    // again.
    SetSoundStatus(!(switches == nullptr || switches->isSoundOn()));
}

void SoundAndMusicOnOff::ToggleMusic() {
    const SoundController* switches = SoundController::GetInstance();
    SetMusicStatus(!(switches == nullptr || switches->isMusicOn()));
}

}  // namespace game
