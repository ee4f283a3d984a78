#pragma once
// Standing still: the walk sound stops and "Idle" plays until the actor's
// owner changes its state. No routine, no reports.

#include "game/Actions/ActionBase.h"

namespace game {

class ActionIdle : public ActionBase {
public:
    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
};

}  // namespace game
