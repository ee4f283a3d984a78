/*
 * Fetches Skins at a shelter and turns them into Leather at the workplace. FindErrand runs in the
 * base OnStart, before the run begins, and leaves the shelter's ground point in mShelter for Work.
 * Work then makes two walks, with a wait for stock between them, and the number of Skins taken
 * sets the length of the tanning.
 */
#include "game/Actions/ActionWorkInTannery.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/ResourceManager.h"

namespace game {

bool ActionWorkInTannery::FindErrand(Character& character) {
    const BuildingClick* shelter = ActionSteps::NearestShelter(character);
    if (shelter == nullptr) return false;
    mShelter = ActionSteps::GroundPoint(character, *shelter);
    return true;
}

engine::Routine ActionWorkInTannery::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                          CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    const int capacity = items.GetCarryCapacity();
    const engine::Vector3 shelter = mShelter;
    ActionSteps::BeginWalk(character, audio, shelter, kAnimationDistance);
    while (ActionSteps::WalkStep(character, shelter, kReach)) co_await engine::NextFrame{};
    Arrived(character, audio);
    while (InStock(Resource::Skin) == 0) co_await engine::WaitForSeconds{kPoll};

    int units = std::min(capacity, InStock(Resource::Skin));
    if (ResourceManager* stock = ResourceManager::GetInstance()) {
        // The count the stock gives back replaces the request, so no more Leather is made than
        // Skins were taken. With a capacity of 5 and 3 Skins in stock, units is 3 and the tanning
        // lasts 45 seconds.
        units = stock->RemoveResource(Resource::Skin, units, character.transform().position());
    }
    resources.AddResouceToInventory(Resource::Skin, units);

    ActionSteps::BeginWalk(character, audio, goal, kAnimationDistance);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    Arrived(character, audio);
    // Hidden directly, not through GoInside, because the load is units and not the carry capacity.
    character.Hide();
    caller.ProcessStarted(CharacterState::WorkInTannery, kUnit * static_cast<float>(units));
    for (int unit = 0; unit < units; ++unit) {
        co_await engine::WaitForSeconds{kUnit};
        resources.AddResouceToInventory(Resource::Leather, 1);
    }
    character.Show();
    caller.OnStateExit();
}

}  // namespace game
