/*
 * Keeps the actor running between random points around the place where it started. OnStart fixes
 * the range from the starting position, and the Run routine repeats the same round of choosing a
 * point, running there and pausing, with no word to the owner.
 */
#include "game/Actions/ActionScared.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/Character.h"

namespace game {

void ActionScared::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                           CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& /*caller*/) {
    mCharacter = &character;
    if (!ActionSteps::IsActive(character)) return;
    const float x = character.transform().position().x;
    StartRun(character, Run(character, audio, x - kRange, x + kRange));
}

engine::Routine ActionScared::Run(Character& character, CharacterAudio& audio, float left, float right) {
    for (;;) {
        // Starting at x 3 with a leftmost point of 0, the range -4 to 10 becomes 0 to 10.
        if (left < character.GetLeftMostXPoint()) left = character.GetLeftMostXPoint();
        if (right > character.GetRightMostXPoint()) right = character.GetRightMostXPoint();
        const engine::Vector3 goal = ActionSteps::GroundPoint(character, {engine::Random::Range(left, right), 0, 0});
        character.FlipToLookAtPoint(goal.x);
        if (ActionSteps::Distance(character, goal) > kReach) {
            audio.StartWalkSound();
            character.SetAnimation("ScaredRun");
            while (ActionSteps::RunStep(character, goal, kReach)) co_await engine::NextFrame{};
        }
        audio.StopWalkSound();
        character.SetAnimation("Idle");
        // This pause suspends every round, even one whose goal was within kReach and needed no
        // run; without it such rounds would follow each other within one frame.
        co_await engine::WaitForSeconds{kPause};
    }
}

}  // namespace game
