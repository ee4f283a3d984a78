#pragma once
// Leaving the settlement for good (a thief at dawn, a villager who gives up):
// walk to the right edge of the actor's range; whatever it carried is lost on
// the way. Reports Escape started (1 s) and ended.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionEscape : public ActionBase {
public:
    static constexpr float kReach = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Escape(Character& character, CharacterResources& resources, AIInterface& caller,
                           engine::Vector3 goal);
};

}  // namespace game
