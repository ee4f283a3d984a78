/*
 * Draws one save slot and passes its button presses on to the menu. Refresh asks SaveLoadUtility
 * about the slot, picks one of three states, and lets ShowOnly switch the objects and ShowPicture
 * the fire pit. Start wires the buttons once; OnEnable redraws the slot whenever the component is
 * enabled.
 */
#include "game/UI/Menu/SaveSlotUI.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/UI/Menu/MainMenu.h"
#include "game/UI/Menu/MenuText.h"
#include "game/UI/Menu/SelectableSaveSlots.h"
#include "game/World/SaveLoadUtility.h"

namespace game {

void SaveSlotUI::Start() {
    // Subscribes a button twice: its click runs the given member function, its focus reports this
    // slot's index to the manager. A button that is not set is skipped.
    const auto wire = [this](engine::Button* button, void (SaveSlotUI::*onClick)()) {
        if (button == nullptr) return;
        mSubscriptions.push_back(button->onClick.Subscribe([this, onClick] { (this->*onClick)(); }));
        mSubscriptions.push_back(button->onSelect.Subscribe([this] {
            if (manager != nullptr) manager->ChangeSelection(static_cast<int>(Index(mSlot)));
        }));
    };
    wire(newGameButton, &SaveSlotUI::OnClickStartNewGame);
    wire(continueButton, &SaveSlotUI::OnClickLoadSave);
    wire(deleteButton, &SaveSlotUI::OnClickDeleteSave);
}

void SaveSlotUI::OnEnable() { Refresh(); }

void SaveSlotUI::Refresh() {
    const SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    const SaveData* slot = saves ? saves->GetSaveSlot(mSlot) : nullptr;
    // Damage is tested before emptiness, so that a damaged slot can't fall through to the new-game
    // branch, whatever GetSaveSlot returned for it.
    if (saves != nullptr && saves->IsSlotDamaged(mSlot)) {
        // Its stored text is kept as it is: it holds something, but nothing
        // that can be played or overwritten.
        containsSaveData = true;
        ShowOnly(Shows::Damaged);
        ShowPicture(damagedPicture, false, false);
        return;
    }
    containsSaveData = slot != nullptr;
    if (slot == nullptr) {
        ShowOnly(Shows::NewGame);
        ShowPicture(emptyPicture, false, false);
        return;
    }
    // A slot was found, so saves is not null from here on. ShowOnly goes before ShowPicture, which
    // reads mShows to choose the tint.
    ShowOnly(Shows::SavedGame);
    ShowPicture(savedPicture, true, slot->isHardCore);
    if (gameday != nullptr) {
        MenuText::ShowComposed(*gameday, MenuText::Piece(InterfaceElements::CONTINUE) + " - " + MenuText::Day(slot->gameDays));
    }
    if (gameModeAndDate != nullptr) {
        const InterfaceElements mode = slot->isHardCore ? InterfaceElements::HardcoreMode : InterfaceElements::NormalMode;
        std::string line = MenuText::Piece(mode) + " (" + slot->lastPlayed + ")";
        if (saves->IsSlotRecovered(mSlot)) line += " - " + MenuText::Piece(InterfaceElements::RestoredFromAnEarlierSave);
        MenuText::ShowComposed(*gameModeAndDate, line);
    }
}

void SaveSlotUI::ShowPicture(const std::string& art, bool burning, bool hardcore) {
    if (picture != nullptr) {
        picture->sprite = art;
        // A damaged slot's fire has gone out: a cold, grey pit.
        picture->color = mShows == Shows::Damaged ? engine::Color{0.55f, 0.5f, 0.55f, 0.8f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
    if (lit != nullptr) lit->SetActive(burning);
    if (hardcoreMark != nullptr) hardcoreMark->SetActive(hardcore);
}

void SaveSlotUI::ShowOnly(Shows what) {
    mShows = what;
    // Hide first: the delete button belongs to both a game and a damaged slot.
    if (newGame != nullptr) newGame->SetActive(false);
    // The entries of both lists are used without a null test, so the lists must hold real objects;
    // newGame alone may be null.
    for (engine::GameObject* object : loadGame) object->SetActive(false);
    for (engine::GameObject* object : damaged) object->SetActive(false);
    if (what == Shows::NewGame && newGame != nullptr) newGame->SetActive(true);
    // The conditional yields a temporary copy of the chosen list, which the range-for keeps alive
    // for the loop. For a new game it is empty and nothing more is shown.
    for (engine::GameObject* object : what == Shows::SavedGame ? loadGame : what == Shows::Damaged ? damaged : std::vector<engine::GameObject*>{}) {
        object->SetActive(true);
    }
}

void SaveSlotUI::OnClickStartNewGame() {
    if (menu != nullptr) menu->ShowNewGamePopUp(mSlot);
}

void SaveSlotUI::OnClickDeleteSave() {
    if (menu != nullptr) menu->DeleteSavePopup(mSlot);
}

void SaveSlotUI::OnClickLoadSave() {
    SaveLoadUtility* saves = SaveLoadUtility::GetInstance();
    // Looks the slot up again at the click instead of relying on containsSaveData, which is as old
    // as the last Refresh.
    if (saves == nullptr || saves->GetSaveSlot(mSlot) == nullptr) {
        engine::Log::Warning("slot ", EnumName(mSlot), " holds no game to continue");
        return;
    }
    // LoadGame takes no slot, so the choice has to be in currentSlot before the call.
    saves->currentSlot = mSlot;
    if (menu != nullptr) menu->LoadGame();
}

}  // namespace game
