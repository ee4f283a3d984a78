#include "game/UI/Village/ShowSurvivedForDays.h"

#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

std::string ShowSurvivedForDays::WithDays(InterfaceElements key) {
    const LocalizationController* localization = LocalizationController::GetInstance();
    std::string text = localization ? localization->GetLocalizedInterface(key) : std::string(EnumName(key));
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const std::string count = std::to_string(slot ? slot->gameDays : 0);
    const std::size_t at = text.find("...");
    if (at != std::string::npos) text.replace(at, 3, count);
    return text;
}

void ShowSurvivedForDays::OnEnable() {
    if (days != nullptr) days->SetText(WithDays(InterfaceElements::YourSettlementSurvivedFor));
}

}  // namespace game
