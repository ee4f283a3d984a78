/*
 * Moves a character's load into the settlement stock. OnStart chooses the shelter once, and
 * Deposit walks to that fixed point, adds the load to the ResourceManager, clears it from the
 * character and reports the exit.
 */
#include "game/Actions/ActionDepositResources.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/ResourceManager.h"

namespace game {

void ActionDepositResources::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& items,
                                     CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const BuildingClick* shelter = ActionSteps::NearestShelter(character);
    // With no shelter no run starts, and the load stays on the character untouched.
    if (shelter == nullptr) return;
    StartRun(character,
             Deposit(character, items, resources, audio, caller, ActionSteps::GroundPoint(character, *shelter)));
}

engine::Routine ActionDepositResources::Deposit(Character& character, CharacterItems& items,
                                                CharacterResources& resources, CharacterAudio& audio,
                                                AIInterface& caller, engine::Vector3 goal) {
    if (items.HasItemInSlot(Item::Cart, ItemSlot::CarryItem)) resources.HideAll();
    ActionSteps::BeginWalk(character, audio, goal, kReach);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    character.SetAnimation("Idle");
    audio.StopWalkSound();
    audio.PlayLootSound();
    if (ResourceManager* stock = ResourceManager::GetInstance()) {
        // Type and quantity are read while the load is still carried. RemoveResouces has to come
        // after this call, or the stock would be handed a load that was already dropped.
        stock->AddResource(resources.GetResourceType(), resources.GetResourceQuantity(),
                           character.transform().position());
    }
    resources.RemoveResouces();
    caller.OnStateExit();
}

}  // namespace game
