#include "game/UI/Village/ShowHardcoreUI.h"

#include "engine/Scene/GameObject.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void ShowHardcoreUI::OnEnable() {
    // A hardcore slot is deleted when the player dies: no slot counts as hardcore.
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const bool hardcore = slot == nullptr || slot->isHardCore;
    if (reloadButton != nullptr) reloadButton->SetActive(!hardcore);
    if (noReload != nullptr) noReload->SetActive(hardcore);
}

}  // namespace game
