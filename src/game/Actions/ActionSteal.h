#pragma once
// A thief's raid on the store: walk to the nearest shelter, then, once per
// frame, pick one of the twelve resources at random and take up to the
// thief's carry capacity of it; the first try that yields anything ends the
// theft (the owner announces it and sends the thief away). An empty store is
// tried again and again. No reports.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionSteal : public ActionBase {
public:
    static constexpr float kReach = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Steal(Character& character, CharacterItems& items, CharacterResources& resources,
                          CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
