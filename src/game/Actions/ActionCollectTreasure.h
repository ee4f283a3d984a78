#pragma once
// Opens the treasure sack of a dungeon room: a second's rummaging, after which
// the dungeon's manager shares out what the sack held.

#include "game/Actions/ActionRoomContent.h"

namespace game {

class ActionCollectTreasure : public ActionRoomContent {
public:
    static constexpr float kDuration = 1.0f;
    ActionCollectTreasure() : ActionRoomContent(CharacterState::OpenSack, kDuration, "CollectWood") {}
};

}  // namespace game
