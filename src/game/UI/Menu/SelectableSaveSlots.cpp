/*
 * Keeps the index of the focused save slot and passes the gamepad's presses to that slot's own
 * click handlers. SaveSlotUI sets the index through ChangeSelection when one of its buttons gets
 * the focus; OnA then chooses by the state the slot shows, OnY by its containsSaveData.
 */
#include "game/UI/Menu/SelectableSaveSlots.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "game/UI/Menu/SaveSlotUI.h"

namespace game {

SaveSlotUI* SelectableSaveSlots::Selected() const {
    if (selection < 0 || selection >= static_cast<int>(slots.size()) || slots[selection] == nullptr) {
        engine::Log::Warning("save slot selection ", selection, " names no slot");
        return nullptr;
    }
    return slots[selection];
}

void SelectableSaveSlots::OnA() {
    SaveSlotUI* slot = Selected();
    if (slot == nullptr) return;
    switch (slot->shows()) {
        case SaveSlotUI::Shows::SavedGame: slot->OnClickLoadSave(); break;
        case SaveSlotUI::Shows::NewGame: slot->OnClickStartNewGame(); break;
        case SaveSlotUI::Shows::Damaged: break;
    }
}

void SelectableSaveSlots::OnY() {
    SaveSlotUI* slot = Selected();
    // containsSaveData is also true for a damaged slot, which is how Y reaches the deletion there.
    if (slot != nullptr && slot->containsSaveData) slot->OnClickDeleteSave();
}

// Stores the index unchecked; its range is tested at each use.
void SelectableSaveSlots::ChangeSelection(int i) { selection = i; }

// Tests the index itself instead of calling Selected, so a bad one gives null without a warning.
// Continue comes before delete, so a slot showing both gives the focus to continue.
engine::Selectable* SelectableSaveSlots::SelectedButton() const {
    if (selection < 0 || selection >= static_cast<int>(slots.size()) || slots[selection] == nullptr) return nullptr;
    const SaveSlotUI& slot = *slots[selection];
    for (engine::Button* button : {slot.newGameButton, slot.continueButton, slot.deleteButton}) {
        if (button != nullptr && button->gameObject().activeInHierarchy()) return button;
    }
    return nullptr;
}

}  // namespace game
