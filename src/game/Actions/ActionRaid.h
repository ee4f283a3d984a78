#pragma once
// Hunters setting out: run to the right edge of the actor's range, report the
// hunt as started (1 s; the worker population then counts the hunter as away),
// roll the catch (Gems above 70 of 0..100, MeteorShards above 50, Skin
// otherwise) and carry a full load of it, then wait at the edge, a second at
// a time, until the owner changes the state. Serves SendExplorers and Raid.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"
#include "game/Core/Resource.h"

namespace game {

class ActionRaid : public ActionBase {
public:
    static constexpr float kReach = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

    // The catch of one hunt for a roll in [0, 100].
    static Resource CatchFor(float roll);

private:
    engine::Routine Hunt(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
