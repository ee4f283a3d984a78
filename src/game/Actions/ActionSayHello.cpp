/*
 * Plays a newcomer's greeting as one sequence of timed animations, a walk and a wave. OnStart
 * picks the place to walk to, and the Greet routine goes through the steps, then reports the end
 * and calls OnStateExit on the owner. No start is reported before that end.
 */
#include "game/Actions/ActionSayHello.h"

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/World/BuildingClick.h"
#include "game/World/BuildingsManager.h"

namespace game {

void ActionSayHello::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                             CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const BuildingsManager* buildings = BuildingsManager::GetInstance();
    const BuildingClick* fire = buildings != nullptr ? buildings->GetBuilding(Building::Hearthglow) : nullptr;
    // The fallback goal is the actor's own position: the distance is then 0, the walk loop ends at
    // once, and the greeting and its report still follow.
    engine::Vector3 goal = character.transform().position();
    if (fire != nullptr) {
        // The fire's full position is used here, not GroundPoint, so differences in height and
        // depth count towards the stopping distance.
        goal = fire->transform().position();
    } else {
        engine::Log::Warning("'", character.gameObject().name(), "' greets where it stands: no Hearthglow");
    }
    StartRun(character, Greet(character, audio, caller, goal));
}

engine::Routine ActionSayHello::Greet(Character& character, CharacterAudio& audio, AIInterface& caller,
                                      engine::Vector3 fire) {
    character.SetAnimation("Wake");
    co_await engine::WaitForSeconds{1.0f};
    character.SetAnimation("Idle");
    co_await engine::WaitForSeconds{1.0f};
    character.SetAnimation("Walk");
    character.FlipToLookAtPoint(fire.x);
    audio.StartWalkSound();
    // Rolled once before the loop, so the stopping distance stays the same for the whole walk.
    const float stoppingDistance = engine::Random::Range(1.0f, 4.0f);
    while (ActionSteps::WalkStep(character, fire, stoppingDistance)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Hello");
    audio.PlayHelloSound();
    caller.ProcessEnded(CharacterState::SayHello);
    caller.OnStateExit();
}

}  // namespace game
