#pragma once
// Lets a gamepad act on the focused save slot: A continues the game it
// holds, or opens the new-game choice for an empty slot; Y opens the delete
// confirmation for a slot that holds a game (or a damaged one) and does
// nothing on an empty slot. A damaged slot cannot be played: A leaves it.

#include <array>

#include "engine/Scene/Component.h"

namespace engine {
class Selectable;
}

namespace game {

class SaveSlotUI;

class SelectableSaveSlots : public engine::Component {
public:
    int selection = 0;  // the focused slot, a SaveSlots value
    std::array<SaveSlotUI*, 3> slots{};

    void OnA();
    void OnY();
    void ChangeSelection(int i);
    // The shown button of the focused slot (where the gamepad's focus goes).
    engine::Selectable* SelectedButton() const;

private:
    SaveSlotUI* Selected() const;
};

}  // namespace game
