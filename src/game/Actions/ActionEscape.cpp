/*
 * Walks an actor to the right end of its own range and takes its load away there. OnStart fixes
 * the edge point before the run starts, and Escape reports around the walk, with OnStateExit as
 * its last step.
 */
#include "game/Actions/ActionEscape.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterResources.h"

namespace game {

void ActionEscape::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                           CharacterResources& resources, CharacterAudio& /*audio*/, AIInterface& caller) {
    mCharacter = &character;
    if (!ActionSteps::IsActive(character)) return;
    const engine::Vector3 edge = ActionSteps::GroundPoint(character, {character.GetRightMostXPoint(), 0, 0});
    StartRun(character, Escape(character, resources, caller, edge));
}

engine::Routine ActionEscape::Escape(Character& character, CharacterResources& resources, AIInterface& caller,
                                     engine::Vector3 goal) {
    character.SetAnimation("Walk");
    character.FlipToLookAtPoint(goal.x);
    // The reported second is not the length of the walk: the loop below runs until the edge is
    // reached, however long that takes.
    caller.ProcessStarted(CharacterState::Escape, 1.0f);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    character.SetAnimation("Idle");
    // Comes after the walk, so a run stopped before the edge never gets here.
    resources.RemoveResouces();
    caller.ProcessEnded(CharacterState::Escape);
    caller.OnStateExit();
}

}  // namespace game
