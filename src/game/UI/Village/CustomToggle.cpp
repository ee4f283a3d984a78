/*
 * Keeps one tab selected and switches highlights and badges to match. A press and the
 * shoulder-button walks both end in OnChangeSelection, which stores the index and moves the
 * highlight before it raises changeValueEvent, so subscribers already see the new selection. The
 * three lists share the tab index, but they may differ in length or hold empty entries.
 */
#include "game/UI/Village/CustomToggle.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "game/UI/Village/GameUI.h"

namespace game {

void CustomToggle::Start() {
    mClicks.clear();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        if (options[i] == nullptr) continue;
        // Each handler keeps its own copy of the index. Empty options are skipped, so a position
        // in mClicks need not be a tab index.
        mClicks.push_back(options[i]->onClick.Subscribe([this, i] { OnChangeSelection(i); }));
    }
    for (int i = 0; i < static_cast<int>(notifications.size()); ++i) HideNotification(i);
    ShowOnlyHighlight(currentSelection);
}

void CustomToggle::OnChangeSelection(int selectionValue) {
    if (GameUI* game = GameUI::GetInstance()) game->PlayTabButtonSound();
    currentSelection = selectionValue;
    ShowOnlyHighlight(selectionValue);
    changeValueEvent.Raise(selectionValue);
}

void CustomToggle::SelectPrevious() {
    // The walk does not wrap round. With tabs 0 and 3 shown and 3 selected, it passes 2 and 1 and
    // selects 0; a further call does nothing.
    for (int i = currentSelection - 1; i >= 0; --i) {
        if (IsOptionShown(i)) {
            OnChangeSelection(i);
            return;
        }
    }
}

void CustomToggle::SelectNext() {
    for (int i = currentSelection + 1; i < static_cast<int>(options.size()); ++i) {
        if (IsOptionShown(i)) {
            OnChangeSelection(i);
            return;
        }
    }
}

void CustomToggle::ResetSelection() {
    currentSelection = 0;
    ShowOnlyHighlight(0);
}

void CustomToggle::ShowNotification(int index) {
    if (index >= 0 && index < static_cast<int>(notifications.size()) && notifications[index] != nullptr) {
        notifications[index]->SetActive(true);
    }
}

void CustomToggle::HideNotification(int index) {
    if (index >= 0 && index < static_cast<int>(notifications.size()) && notifications[index] != nullptr) {
        notifications[index]->SetActive(false);
    }
}

bool CustomToggle::IsNotificationShown(int index) const {
    return index >= 0 && index < static_cast<int>(notifications.size()) && notifications[index] != nullptr &&
           notifications[index]->activeSelf();
}

bool CustomToggle::IsOptionShown(int index) const {
    return index >= 0 && index < static_cast<int>(options.size()) && options[index] != nullptr &&
           options[index]->gameObject().activeSelf();
}

// An index outside the list matches no entry and so turns every highlight off.
void CustomToggle::ShowOnlyHighlight(int index) {
    for (int i = 0; i < static_cast<int>(selectedImage.size()); ++i) {
        if (selectedImage[i] != nullptr) selectedImage[i]->SetActive(i == index);
    }
}

}  // namespace game
