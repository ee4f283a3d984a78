#pragma once
// One thing an actor does in one state: walk somewhere, work, sleep, greet.
// Every actor owns one action object per CharacterState. Entering a state
// calls OnStart on its action; leaving it calls OnExit.
//
// An action does its work as a timed routine hosted by the actor's Character,
// started inside OnStart (so it runs at once up to its first wait) and
// reporting back through the caller: ProcessStarted and ProcessEnded around
// its timed work, and OnStateExit as its very last step. OnStateExit usually
// makes the actor change state at once, which calls this action's OnExit from
// inside its own routine; nothing of the routine runs after it. OnExit stops
// every routine of the Character.
//
// Actions are plain objects, not components: all that one run needs lives in
// its routine, so one object serves every entry of its actor into the state.

#include <memory>

#include "game/Core/CharacterState.h"
#include "game/Core/EnumNames.h"

namespace engine {
class GameObject;
}

namespace game {

class AIInterface;
class Character;
class CharacterAudio;
class CharacterItems;
class CharacterResources;

class IAction {
public:
    virtual ~IAction() = default;

    virtual void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                         CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) = 0;
    virtual void OnExit() = 0;
    // The actor's object was switched off during a run (a hunter leaving, an
    // explorer sailing, a villager retired): its routine is gone without any
    // call, so the action gives back what the run holds, such as a place in a
    // building. Nothing is reported: the actor is leaving, not finishing.
    virtual void OnActorDisabled() {}
};

// An actor's action objects, one slot per state; the states its kind does not
// serve stay empty. The template that builds the actor fills it
// (ActionFactory) and hands it to the brain, which owns it.
using ActionTable = PerMember<CharacterState, std::unique_ptr<IAction>>;

}  // namespace game
