#pragma once
// The player character builds the building it was ordered to: pays the cost
// at once, walks to the site, builds for 2 seconds and completes it.
// Reports ConstructBuilding started (2 s) and ended.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"
#include "game/Core/Building.h"

namespace game {

class ActionConstructBuilding : public ActionBase {
public:
    static constexpr float kReach = 1.0f;
    static constexpr float kBuildTime = 2.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Construct(Character& character, CharacterAudio& audio, AIInterface& caller, Building building,
                              engine::Vector3 goal);
};

}  // namespace game
