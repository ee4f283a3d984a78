/*
 * Carries out one timed piece of work at a target object, with the state, length and animation
 * fixed at construction. OnStart turns the target's position into a goal, and the Work routine
 * walks there, reports the start, waits and calls OnStateExit on the owner.
 */
#include "game/Actions/ActionRoomContent.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionRoomContent::OnStart(engine::GameObject* target, Character& character, CharacterItems& /*items*/,
                                CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    // Without a target no run starts and OnStateExit is not called, so it is up to the owner to
    // move the actor on.
    if (target == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' has nothing to ", EnumName(mState),
                             ": the room holds no such thing");
        return;
    }
    // The position is read once: the walk does not follow a target that moves, and Work needs no
    // pointer to it.
    const engine::Vector3 goal = ActionSteps::GroundPoint(character, target->transform().position());
    StartRun(character, Work(character, audio, caller, goal));
}

engine::Routine ActionRoomContent::Work(Character& character, CharacterAudio& audio, AIInterface& caller,
                                        engine::Vector3 goal) {
    ActionSteps::BeginWalk(character, audio, goal, kReach);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    ActionSteps::EndWalk(audio);
    caller.ProcessStarted(mState, mDuration);
    character.SetAnimation(mWorkTrigger);
    co_await engine::WaitForSeconds{mDuration};
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
