/*
 * Decides whether the rate button shows and answers its click. Refresh asks Offered anew on each
 * call, so the answer follows the current save slot.
 */
#include "game/UI/Menu/RateGame.h"

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Log.h"
#include "engine/Platform/UrlOpener.h"
#include "engine/Scene/GameObject.h"
#include "game/Services/TurnOffPlayStore.h"
#include "game/UI/Menu/SettingsConfig.h"
#include "game/World/SaveData.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

bool RateGame::Offered() {
    const SettingsConfig& config = SettingsConfig::Get();
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // The null test stands before gameDays is read: without a current slot the button is hidden.
    return !TurnOffPlayStore::FeaturesTurnedOff() && slot != nullptr && slot->gameDays > config.rateAfterDays;
}

void RateGame::Refresh() {
    if (rateButton != nullptr) rateButton->SetActive(Offered());
}

void RateGame::OnRateUsClick() {
    if (!buttonClick.empty()) engine::AudioSystem::Get().PlayOneShot(buttonClick, transform().position());
    const std::string& address = SettingsConfig::Get().store;
    // SettingsConfig::Read empties an address without an http or https prefix, so that case ends
    // here too, after the click has sounded.
    if (address.empty()) {
        engine::Log::Warning("rate the game: no store address is configured");
        return;
    }
    engine::UrlOpener::Open(address);
}

}  // namespace game
