#include "game/Actions/ActionProduceSunStone.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/ResourceManager.h"
#include "game/World/SaveLoadUtility.h"

namespace game {
namespace {

bool CauldronBuilt() {
    const SaveData* slot = SaveLoadUtility::CurrentSaveSlot();
    return slot != nullptr && At(slot->isBuilt, Building::AlchemistsCauldron);
}

// Takes one Iron and one MeteorShards, each as far as present; false when neither is there.
bool TakeIngredients(engine::Vector3 where) {
    ResourceManager* stock = ResourceManager::GetInstance();
    if (stock == nullptr) return false;
    if (stock->GetResourceQuantity(Resource::Iron) == 0 && stock->GetResourceQuantity(Resource::MeteorShards) == 0) {
        return false;
    }
    stock->RemoveResource(Resource::Iron, 1, where);
    stock->RemoveResource(Resource::MeteorShards, 1, where);
    return true;
}

}  // namespace

void ActionProduceSunStone::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& items,
                                    CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    if (!CauldronBuilt()) {
        engine::Log::Info("'", character.gameObject().name(), "' waits: the cauldron is not built");
        return;
    }
    const BuildingClick* cauldron = ActionSteps::FindBuilding(Building::AlchemistsCauldron, character);
    if (cauldron == nullptr) return;
    StartRun(character,
             Work(character, items, resources, audio, caller, ActionSteps::GroundPoint(character, *cauldron)));
}

engine::Routine ActionProduceSunStone::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                            CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    ActionSteps::BeginWalkAlways(character, audio, goal);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Idle");
    const int quantity = items.GetCarryCapacity();
    caller.ProcessStarted(CharacterState::WorkInCauldron, kUnit * static_cast<float>(quantity));
    for (int unit = 0; unit < quantity; ++unit) {
        while (!TakeIngredients(character.transform().position())) co_await engine::NextFrame{};
        resources.AddResouceToInventory(Resource::SunStone, 1);
        character.SetAnimation("UseCauldron");
        co_await engine::WaitForSeconds{kUnit};
    }
    caller.OnStateExit();
}

void ActionProduceSunStone::OnExit() {
    StopRun();
    if (mCharacter != nullptr) mCharacter->Show();
}

}  // namespace game
