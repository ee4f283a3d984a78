#pragma once
// Gathering wood at a tree (the given one, else a random tree of the forest):
// one unit per stroke, as many as the actor can carry; an iron axe halves
// the time of a stroke. Reports GatherWood started for the whole load.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionCollectWood : public ActionBase {
public:
    static constexpr float kReach = 0.1f;
    static constexpr float kStrokeWithAxe = 0.5f;
    static constexpr float kStroke = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Gather(Character& character, CharacterItems& items, CharacterResources& resources,
                           CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
