/*
 * Turns iron and meteor shards into sun stones at the cauldron. MayStart allows the work only if
 * the current save slot has the cauldron built; Work walks there and makes one stone per unit of
 * carry capacity.
 */
#include "game/Actions/ActionProduceSunStone.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

bool CauldronBuilt() {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    // No save slot counts as not built.
    return slot != nullptr && At(slot->isBuilt, Building::AlchemistsCauldron);
}

}  // namespace

bool ActionProduceSunStone::MayStart(Character& character) {
    if (CauldronBuilt()) return true;
    engine::Log::Info("'", character.gameObject().name(), "' waits: the cauldron is not built");
    return false;
}

engine::Routine ActionProduceSunStone::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                            CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    ActionSteps::BeginWalkAlways(character, audio, goal);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    Arrived(character, audio);
    // Read once, on arrival: a capacity of 3 means three stones and a reported time of 3 * kUnit.
    const int quantity = items.GetCarryCapacity();
    caller.ProcessStarted(CharacterState::WorkInCauldron, kUnit * static_cast<float>(quantity));
    for (int unit = 0; unit < quantity; ++unit) {
        // Retried every frame without a limit while ingredients are short, so the work can outlast
        // the reported time.
        while (!TakeOneOfEach(Resource::Iron, Resource::MeteorShards, character.transform().position())) {
            co_await engine::NextFrame{};
        }
        // The stone is added before its kUnit wait, so a run stopped during the wait has already
        // delivered it.
        resources.AddResouceToInventory(Resource::SunStone, 1);
        character.SetAnimation("UseCauldron");
        co_await engine::WaitForSeconds{kUnit};
    }
    caller.OnStateExit();
}

}  // namespace game
