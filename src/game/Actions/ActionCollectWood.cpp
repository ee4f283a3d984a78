/*
 * Fills the actor's load of wood one stroke at a time. OnStart settles on a tree and its ground
 * point; Gather walks there, reads the tool and the capacity once, and adds a unit after each
 * stroke. Wood goes straight into the resources, so a run stopped during the third stroke keeps
 * the two units already added.
 */
#include "game/Actions/ActionCollectWood.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/ResourceManager.h"

namespace game {

void ActionCollectWood::OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                                CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    engine::GameObject* tree = target;
    // The random choice is only a fallback; a tree given by the caller is used as it is.
    if (tree == nullptr) {
        if (const ResourceManager* stock = ResourceManager::GetInstance()) tree = stock->GetRandomTree();
    }
    if (tree == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' finds no tree to gather wood from");
        return;
    }
    const engine::Vector3 goal = ActionSteps::GroundPoint(character, tree->transform().position());
    StartRun(character, Gather(character, items, resources, audio, caller, goal));
}

engine::Routine ActionCollectWood::Gather(Character& character, CharacterItems& items, CharacterResources& resources,
                                          CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    ActionSteps::BeginWalk(character, audio, goal, kReach);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    // Checked on arrival and kept for the whole load, so the stroke time matches the total
    // reported below.
    const bool hasAxe = items.HasItemInSlot(Item::IronAxe, ItemSlot::RightHand);
    const float stroke = hasAxe ? kStrokeWithAxe : kStroke;
    const int quantity = items.GetCarryCapacity();
    // For a capacity of 4 this reports 2 s with the axe and 4 s without; a capacity of 0 reports 0
    // s and skips the loop.
    caller.ProcessStarted(CharacterState::GatherWood, stroke * static_cast<float>(quantity));
    for (int unit = 0; unit < quantity; ++unit) {
        character.SetAnimation(hasAxe ? "ChopWood" : "CollectWood");
        audio.PlayAreaAttackSound();
        co_await engine::WaitForSeconds{stroke};
        resources.AddResouceToInventory(Resource::Wood, 1);
    }
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
