#pragma once
// Reeling from a hit: "Hit" plays for the actor's damage recovery, then its
// owner decides between fighting back, fleeing and dying. No reports.

#include "game/Actions/ActionBase.h"

namespace game {

class ActionTakeHit : public ActionBase {
public:
    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Reel(Character& character, AIInterface& caller);
};

}  // namespace game
