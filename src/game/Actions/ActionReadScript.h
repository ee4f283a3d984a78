#pragma once
// Stands before the ancient stone script of a dungeon's last room for ten
// seconds; whether the reading succeeds depends only on the party (the
// dungeon's manager counts its living alchemists).

#include "game/Actions/ActionRoomContent.h"

namespace game {

class ActionReadScript : public ActionRoomContent {
public:
    static constexpr float kDuration = 10.0f;
    ActionReadScript() : ActionRoomContent(CharacterState::ReadAncientScript, kDuration, "Idle") {}
};

}  // namespace game
