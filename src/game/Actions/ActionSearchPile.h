#pragma once
// Searches the pile of rubble in a dungeon room for a second; the dungeon's
// manager decides what the search turns up (a find, nothing, or a snake).

#include "game/Actions/ActionRoomContent.h"

namespace game {

class ActionSearchPile : public ActionRoomContent {
public:
    static constexpr float kDuration = 1.0f;
    ActionSearchPile() : ActionRoomContent(CharacterState::SearchPile, kDuration, "CollectWood") {}
};

}  // namespace game
