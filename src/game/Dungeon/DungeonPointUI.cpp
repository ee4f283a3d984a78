/*
 * Switches a marker's line and highlight on or off, skipping an unset object; a missing highlight
 * reads as not highlighted.
 */
#include "game/Dungeon/DungeonPointUI.h"

#include "engine/Scene/GameObject.h"

namespace game {

void DungeonPointUI::SetLine(bool show) {
    if (line != nullptr) line->SetActive(show);
}

void DungeonPointUI::SetHighlight(bool show) {
    if (highlight != nullptr) highlight->SetActive(show);
}

bool DungeonPointUI::IsHighlighted() const { return highlight != nullptr && highlight->activeSelf(); }

}  // namespace game
