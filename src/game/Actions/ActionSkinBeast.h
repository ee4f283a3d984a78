#pragma once
// The player character skins a dead monster (the given one, else the oldest
// one lying in the village): one unit of the beast's loot (Skin for anything
// that is not a monster), then the remains are cleared away.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"
#include "game/Actions/ActionSteps.h"

namespace game {

class ActionSkinBeast : public ActionBase {
public:
    static constexpr float kReach = 0.1f;
    static constexpr float kDuration = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Skin(Character& character, CharacterResources& resources, CharacterAudio& audio,
                         AIInterface& caller, TrackedObject beast, engine::Vector3 goal);
};

}  // namespace game
