/*
 * Runs the actor to the right end of its range, gives it a load of one rolled resource and holds
 * it there. OnStart works out the goal once and passes it to the Hunt routine, which moves a step
 * per frame and reports a start but no end.
 */
#include "game/Actions/ActionRaid.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"

namespace game {

// The bounds are exclusive and tested from the top down: 70.5 gives Gems, exactly 70 falls to
// MeteorShards, and exactly 50 gives Skin.
Resource ActionRaid::CatchFor(float roll) {
    if (roll > 70.0f) return Resource::Gems;
    if (roll > 50.0f) return Resource::MeteorShards;
    return Resource::Skin;
}

void ActionRaid::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& items,
                         CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const engine::Vector3 edge = ActionSteps::GroundPoint(character, {character.GetRightMostXPoint(), 0, 0});
    StartRun(character, Hunt(character, items, resources, audio, caller, edge));
}

engine::Routine ActionRaid::Hunt(Character& character, CharacterItems& items, CharacterResources& resources,
                                 CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    character.FlipToLookAtPoint(goal.x);
    if (ActionSteps::Distance(character, goal) > kReach) {
        audio.StartWalkSound();
        character.SetAnimation("Walk");
        while (ActionSteps::RunStep(character, goal, kReach)) co_await engine::NextFrame{};
    }
    audio.StopWalkSound();
    caller.ProcessStarted(CharacterState::Raid, 1.0f);
    character.SetAnimation("Idle");
    resources.AddResouceToInventory(CatchFor(engine::Random::Range(0.0f, 100.0f)), items.GetCarryCapacity());
    // Keeps the routine alive without calling OnStateExit, so the owner is never told that the
    // action is done.
    for (;;) co_await engine::WaitForSeconds{1.0f};
}

}  // namespace game
