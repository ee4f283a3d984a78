/*
 * Puts the save slot's day count in place of the dots in a stored interface text and shows the
 * result when enabled.
 */
#include "game/UI/Village/ShowSurvivedForDays.h"

#include "engine/UI/UIText.h"
#include "game/UI/Village/ComposedText.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

std::string ShowSurvivedForDays::WithDays(InterfaceElements key) {
    std::string text = ComposedText::Interface(key);
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const std::string count = std::to_string(slot ? slot->gameDays : 0);
    const std::size_t at = text.find("...");
    // A text without the dots is returned unchanged, with no number in it.
    if (at != std::string::npos) text.replace(at, 3, count);
    return text;
}

void ShowSurvivedForDays::OnEnable() {
    if (days != nullptr) ComposedText::Show(*days, WithDays(InterfaceElements::YourSettlementSurvivedFor));
}

}  // namespace game
