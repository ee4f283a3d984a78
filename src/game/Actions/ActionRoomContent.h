#pragma once
// What the three dungeon-room actions share: walk up to the room's content
// (a sack, a pile, a stone script), report the timed work to the actor's
// owner, play the work animation for the work's length, then stand idle and
// end. The dungeon's manager produces the result when it hears of the work;
// the action only takes the time. It never reports the work's end, and a run
// stopped before it reaches the content reports nothing at all.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"
#include "game/Core/CharacterState.h"

namespace game {

class ActionRoomContent : public ActionBase {
public:
    static constexpr float kReach = 0.5f;  // animation and arrival distance

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

protected:
    ActionRoomContent(CharacterState state, float duration, const char* workTrigger)
        : mState(state), mDuration(duration), mWorkTrigger(workTrigger) {}

private:
    engine::Routine Work(Character& character, CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);

    CharacterState mState;
    float mDuration;
    const char* mWorkTrigger;
};

}  // namespace game
