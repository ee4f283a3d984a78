/*
 * Walks a character up to a visitor, then holds a one-second talk. OnStart turns away a null
 * target and hands the rest to the Talk routine, which reads the visitor's position anew for each
 * step of the walk. The caller hears the talk start, then end, and last of all the exit from the
 * state.
 */
#include "game/Actions/ActionTalk.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionTalk::OnStart(engine::GameObject* target, Character& character, CharacterItems& /*items*/,
                         CharacterResources& /*resources*/, CharacterAudio& /*audio*/, AIInterface& caller) {
    mCharacter = &character;
    if (target == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' has nobody to talk to");
        return;
    }
    StartRun(character, Talk(character, caller, TrackedObject(target)));
}

engine::Routine ActionTalk::Talk(Character& character, AIInterface& caller, TrackedObject visitor) {
    const engine::Vector3 start = visitor.Get()->transform().position();
    character.FlipToLookAtPoint(start.x);
    if (ActionSteps::Distance(character, start) > kReach) character.SetAnimation("Walk");
    for (;;) {
        // The visitor may be gone by a later frame. The walk then ends as it does on arrival, and
        // the talk still runs its second.
        const engine::GameObject* other = visitor.Get();
        if (other == nullptr || !ActionSteps::WalkStep(character, other->transform().position(), kReach)) break;
        co_await engine::NextFrame{};
    }
    character.SetAnimation("Idle");
    caller.ProcessStarted(CharacterState::Talking, 1.0f);
    co_await engine::WaitForSeconds{1.0f};
    caller.ProcessEnded(CharacterState::Talking);
    caller.OnStateExit();
}

}  // namespace game
