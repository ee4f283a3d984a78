/*
 * Apply switches the listed objects to match the building's flag in the save slot; without a slot
 * they are all hidden.
 */
#include "game/Effects/ShowWhenBuilt.h"

#include "engine/Scene/GameObject.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void ShowWhenBuilt::Apply() {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    const bool stands = slot != nullptr && At(slot->isBuilt, building);
    for (engine::GameObject* object : shown) {
        if (object != nullptr && object->activeSelf() != stands) object->SetActive(stands);
    }
}

}  // namespace game
