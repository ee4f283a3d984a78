/*
 * Turns a full load of Food from the stock into as many Skins, with the herdsman hidden meanwhile.
 * The base class finds the workplace and starts Work.
 */
#include "game/Actions/ActionWorkInPasture.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/ResourceManager.h"

namespace game {

engine::Routine ActionWorkInPasture::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                          CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    ActionSteps::BeginWalkAlways(character, audio, goal);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    const int quantity = GoInside(character, audio, items);
    while (InStock(Resource::Food) < quantity) co_await engine::NextFrame{};
    // A partial load is not enough: with a capacity of 4, three Food keep the herdsman waiting. No
    // co_await lies between the test and the removal, so another routine on the same thread cannot
    // take the Food first.
    if (ResourceManager* stock = ResourceManager::GetInstance()) {
        stock->RemoveResource(Resource::Food, quantity, character.transform().position());
    }
    const float duration = kUnit * static_cast<float>(quantity);
    // Reported only after the Food is taken, so the announced time, 40 seconds for 4 units, leaves
    // out the wait for it.
    caller.ProcessStarted(CharacterState::WorkInPasture, duration);
    co_await engine::WaitForSeconds{duration};
    resources.AddResouceToInventory(Resource::Skin, quantity);
    character.Show();
    caller.OnStateExit();
}

}  // namespace game
