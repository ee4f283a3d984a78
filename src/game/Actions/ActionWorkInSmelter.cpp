/*
 * Makes Steel out of Iron and Coal while holding the building as in use. Work claims the building
 * on arrival but does not release it or report the end; that falls to OnExit, on a finished run as
 * on a broken one. mIsUsingBuilding ties the two together, so that each claim is released once.
 */
#include "game/Actions/ActionWorkInSmelter.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/BuildingClick.h"

namespace game {
void ActionWorkInSmelter::OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                                  CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCaller = &caller;
    // Cleared before the base start, which may return early; a flag left from an earlier run would
    // release a building this one never claimed.
    mIsUsingBuilding = false;
    ActionWorkAtBuilding::OnStart(target, character, items, resources, audio, caller);
}

engine::Routine ActionWorkInSmelter::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                          CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    ActionSteps::BeginWalkAlways(character, audio, goal);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    const int quantity = GoInside(character, audio, items);
    // The announced time covers the smelting alone; waits for Iron or Coal come on top of it.
    caller.ProcessStarted(CharacterState::WorkInSmelter, kUnit * static_cast<float>(quantity));
    mBuilding->StartUsingBuilding();
    mIsUsingBuilding = true;
    for (int unit = 0; unit < quantity; ++unit) {
        while (!TakeOneOfEach(Resource::Iron, Resource::Coal, character.transform().position())) {
            co_await engine::NextFrame{};
        }
        // The Steel is added in the same step that takes the ingredients, before the 15 seconds
        // pass, so an interrupted wait does not lose them.
        resources.AddResouceToInventory(Resource::Steel, 1);
        co_await engine::WaitForSeconds{kUnit};
    }
    character.Show();
    caller.OnStateExit();
}

void ActionWorkInSmelter::OnActorDisabled() {
    if (mIsUsingBuilding && mBuilding != nullptr) mBuilding->StopUsingBuilding();
    // Clearing the flag keeps a later OnExit from releasing the building again.
    mIsUsingBuilding = false;
}

void ActionWorkInSmelter::OnExit() {
    if (mCaller != nullptr) mCaller->ProcessEnded(CharacterState::WorkInSmelter);
    if (mIsUsingBuilding && mBuilding != nullptr) mBuilding->StopUsingBuilding();
    mIsUsingBuilding = false;
    ActionWorkAtBuilding::OnExit();
}

}  // namespace game
