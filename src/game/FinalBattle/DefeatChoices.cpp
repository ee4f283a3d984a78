/*
 * Shows the restart and reload buttons only if a current save slot exists, and the explanation
 * only if none does, checked at each enabling.
 */
#include "game/FinalBattle/DefeatChoices.h"

#include "engine/Scene/GameObject.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void DefeatChoices::OnEnable() {
    const bool slotLeft = SaveLoadUtility::CurrentSaveSlot() != nullptr;
    for (engine::GameObject* choice : {restartButton, reloadButton}) {
        if (choice != nullptr) choice->SetActive(slotLeft);
    }
    if (noSecondChance != nullptr) noSecondChance->SetActive(!slotLeft);
}

}  // namespace game
