#pragma once
// A day in the fields: walk to the Farm, work out of sight, and come back
// with one Food per unit of carry capacity; a sickle in hand shortens each
// unit from 7 to 4 seconds. Reports WorkInFarm started for the whole load.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionWorkInFarm : public ActionBase {
public:
    static constexpr float kReach = 0.1f;
    static constexpr float kUnitWithSickle = 4.0f;
    static constexpr float kUnit = 7.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;

private:
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
