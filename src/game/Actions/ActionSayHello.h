#pragma once
// A newcomer's first greeting: wake, look around, walk up to the Hearthglow
// and stop somewhere 1 to 4 from it, then wave. The given target is ignored:
// the greeting is always at the fire. The reported end (SayHello) is what
// admits a wanderer to the settlement.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionSayHello : public ActionBase {
public:
    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Greet(Character& character, CharacterAudio& audio, AIInterface& caller, engine::Vector3 fire);
};

}  // namespace game
