#pragma once
// The player character goes to the building where it was ordered to craft
// and opens the crafting panel there; the crafting itself is done from the
// panel. Already at the building, it opens the panel inside OnStart. No
// walk sound, no reports.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionCraftObject : public ActionBase {
public:
    static constexpr float kReach = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine GoCraft(Character& character, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
