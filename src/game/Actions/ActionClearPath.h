#pragma once
// The player character clears the overgrown path to the west: it works at a
// tree of the forest for a second, and the River area opens. Reports
// ClearPath started (1 s) and ended.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionClearPath : public ActionBase {
public:
    static constexpr float kReach = 0.1f;
    static constexpr float kDuration = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Clear(Character& character, CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
