#pragma once
// A guard's beat: again and again, walk to a random point within 4 of the
// target (the player character), kept inside the actor's own bounds and the
// settled land, then stand for 2 seconds. The target is looked at anew on
// every pass, so the beat follows the player. Never ends by itself.

#include "game/Actions/ActionBase.h"
#include "game/Actions/ActionSteps.h"

namespace game {

class ActionPatrol : public ActionBase {
public:
    static constexpr float kBeat = 4.0f;
    static constexpr float kReach = 0.5f;
    static constexpr float kRest = 2.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

    // The beat around targetX: within kBeat, the character's bounds and the
    // settled land.
    static void BeatBounds(const Character& character, float targetX, float& left, float& right);

private:
    engine::Routine Patrol(Character& character, CharacterAudio& audio, TrackedObject target);
};

}  // namespace game
