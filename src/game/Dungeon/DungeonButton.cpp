/*
 * Links one task button to the dungeon's interface: a click first disables the control, then hands
 * over the task, so a handler that shows a new button set can enable it again.
 */
#include "game/Dungeon/DungeonButton.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "game/Dungeon/DungeonHud.h"

namespace game {

void DungeonButton::OnClick() {
    ShowEnabled(false);
    if (DungeonHud* hud = DungeonHud::GetInstance()) hud->OnTaskButtonClicked(assignedTask);
}

void DungeonButton::ShowEnabled(bool value) {
    if (myButton != nullptr) myButton->SetInteractable(value);
}

float DungeonButton::BarValue() const {
    if (progressBar == nullptr || !progressBar->gameObject().activeSelf()) return 0.0f;
    return progressBar->value();
}

}  // namespace game
