#pragma once
// Stands in for a state that has no action of its own (every state the
// game names has one; this answers a value from outside the list): it says
// so once in the log and ends on the next frame, so that the actor's owner
// picks its next state as if the action had run. Ending a frame later, not at once, keeps an owner that re-enters
// the same state (another blow, another heal) from recursing without end.

#include <string>

#include "game/Actions/ActionBase.h"
#include "game/Core/CharacterState.h"

namespace game {

class ActionPlaceholder : public ActionBase {
public:
    ActionPlaceholder(std::string actionClass, CharacterState state)
        : mActionClass(std::move(actionClass)), mState(state) {}

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

    const std::string& actionClass() const { return mActionClass; }

private:
    engine::Routine EndNextFrame(AIInterface& caller);

    std::string mActionClass;
    CharacterState mState;
    bool mToldOnce = false;
};

}  // namespace game
