/*
 * Brings a thief to the nearest shelter and lets it grab at random kinds of resource until it
 * carries something. OnStart starts no run without a shelter; otherwise the Steal routine walks,
 * tries once per frame and calls OnStateExit on the owner after the first success.
 */
#include "game/Actions/ActionSteal.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/ResourceManager.h"

namespace game {

void ActionSteal::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& items,
                          CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const BuildingClick* shelter = ActionSteps::NearestShelter(character);
    if (shelter == nullptr) return;
    StartRun(character, Steal(character, items, resources, audio, caller, ActionSteps::GroundPoint(character, *shelter)));
}

engine::Routine ActionSteal::Steal(Character& character, CharacterItems& items, CharacterResources& resources,
                                   CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    character.SetAnimation("Walk");
    audio.StartWalkSound();
    character.FlipToLookAtPoint(goal.x);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Idle");
    for (;;) {
        // Drawn anew each round with no memory of earlier tries, so a kind that gave nothing can
        // come up again.
        const auto type = MemberAt<Resource>(static_cast<std::size_t>(engine::Random::Range(0, int(EnumCount<Resource>))));
        // Stays 0 when there is no ResourceManager, which then counts as an empty grab.
        int taken = 0;
        if (ResourceManager* stock = ResourceManager::GetInstance()) {
            taken = stock->RemoveResource(type, items.GetCarryCapacity(), character.transform().position());
        }
        // Even an empty grab makes that kind the one carried.
        resources.AddResouceToInventory(type, taken);
        // The test is on what the thief carries after the grab, not on taken.
        if (resources.GetResourceQuantity() > 0) break;
        // Gives the frame back between tries; without it an empty store would keep this loop
        // spinning and the game would never reach its next frame.
        co_await engine::NextFrame{};
    }
    caller.OnStateExit();
}

}  // namespace game
