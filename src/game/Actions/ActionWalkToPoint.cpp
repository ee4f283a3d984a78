/*
 * Walks a character to the ground point of a marker and reports GotoPoint ended. OnStart refuses a
 * null marker and fixes the point once, so a marker that moves later is not followed. Walk shifts
 * that point, steps frame by frame and stops the walk sound before telling the caller.
 */
#include "game/Actions/ActionWalkToPoint.h"

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionWalkToPoint::OnStart(engine::GameObject* target, Character& character, CharacterItems& /*items*/,
                                CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    if (target == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' was sent to a point without a marker");
        return;
    }
    const engine::Vector3 point = ActionSteps::GroundPoint(character, target->transform().position());
    character.FlipToLookAtPoint(point.x);
    StartRun(character, Walk(character, audio, caller, point));
}

engine::Routine ActionWalkToPoint::Walk(Character& character, CharacterAudio& audio, AIInterface& caller,
                                        engine::Vector3 goal) {
    // Only x is shifted: a point at x 10 gives a goal between 9.8 and 10.2. It is drawn once,
    // before the first step, as a draw per frame would make the target jump about.
    goal.x = engine::Random::Range(goal.x - kJitter, goal.x + kJitter);
    ActionSteps::BeginWalk(character, audio, goal, kReach);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Idle");
    caller.ProcessEnded(CharacterState::GotoPoint);
    caller.OnStateExit();
}

}  // namespace game
