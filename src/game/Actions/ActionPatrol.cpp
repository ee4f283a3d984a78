#include "game/Actions/ActionPatrol.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/Character.h"
#include "game/World/GameAreas.h"

namespace game {

void ActionPatrol::OnStart(engine::GameObject* target, Character& character, CharacterItems& /*items*/,
                           CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& /*caller*/) {
    mCharacter = &character;
    if (!ActionSteps::IsActive(character) || target == nullptr) return;
    StartRun(character, Patrol(character, audio, TrackedObject(target)));
}

// Starts from targetX plus and minus kBeat, then lets each limit narrow the range, never widen it.
// With targetX 10 the range is 6..14; character bounds of -20..12 make it 6..12, and land from 8
// to 30 makes it 8..12. Without a GameAreas instance the land limit is skipped.
void ActionPatrol::BeatBounds(const Character& character, float targetX, float& left, float& right) {
    left = targetX - kBeat;
    if (character.GetLeftMostXPoint() > left) left = character.GetLeftMostXPoint();
    right = targetX + kBeat;
    if (character.GetRightMostXPoint() < right) right = character.GetRightMostXPoint();
    if (const GameAreas* areas = GameAreas::GetInstance()) {
        if (left < areas->GetAreaLeftExtent()) left = areas->GetAreaLeftExtent();
        if (right > areas->GetAreaRightExtent()) right = areas->GetAreaRightExtent();
    }
}

engine::Routine ActionPatrol::Patrol(Character& character, CharacterAudio& audio, TrackedObject target) {
    // The target may already be going when the beat starts (the village is torn
    // down for the next scene and a trigger's exit still sends the guards back to
    // their beat): the beat is then kept where the guard stands.
    const engine::GameObject* start = target.Get();
    float targetX = start != nullptr ? start->transform().position().x : character.transform().position().x;
    for (;;) {
        // A target that is gone leaves the beat where it last was.
        if (const engine::GameObject* followed = target.Get()) targetX = followed->transform().position().x;
        float left = 0.0f;
        float right = 0.0f;
        BeatBounds(character, targetX, left, right);
        const engine::Vector3 goal = ActionSteps::GroundPoint(character, {engine::Random::Range(left, right), 0, 0});
        character.FlipToLookAtPoint(goal.x);
        if (ActionSteps::Distance(character, goal) > kReach) {
            audio.StartWalkSound();
            character.SetAnimation("Walk");
            while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
        }
        audio.StopWalkSound();
        character.SetAnimation("Idle");
        co_await engine::WaitForSeconds{kRest};
    }
}

}  // namespace game
