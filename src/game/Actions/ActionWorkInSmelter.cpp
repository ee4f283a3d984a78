#include "game/Actions/ActionWorkInSmelter.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/BuildingClick.h"
#include "game/World/ResourceManager.h"

namespace game {
namespace {

// Takes one Iron and one Coal, each as far as present; false when neither is there.
bool TakeOre(engine::Vector3 where) {
    ResourceManager* stock = ResourceManager::GetInstance();
    if (stock == nullptr) return false;
    if (stock->GetResourceQuantity(Resource::Iron) == 0 && stock->GetResourceQuantity(Resource::Coal) == 0) {
        return false;
    }
    stock->RemoveResource(Resource::Iron, 1, where);
    stock->RemoveResource(Resource::Coal, 1, where);
    return true;
}

}  // namespace

void ActionWorkInSmelter::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& items,
                                  CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    mCaller = &caller;
    mIsUsingBuilding = false;
    mBuilding = ActionSteps::FindBuilding(Building::Steelworks, character);
    if (mBuilding == nullptr) return;
    const engine::Vector3 goal = ActionSteps::GroundPoint(character, *mBuilding);
    StartRun(character, Work(character, items, resources, audio, caller, goal));
}

engine::Routine ActionWorkInSmelter::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                          CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    ActionSteps::BeginWalkAlways(character, audio, goal);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Idle");
    const int quantity = items.GetCarryCapacity();
    character.Hide();
    caller.ProcessStarted(CharacterState::WorkInSmelter, kUnit * static_cast<float>(quantity));
    mBuilding->StartUsingBuilding();
    mIsUsingBuilding = true;
    for (int unit = 0; unit < quantity; ++unit) {
        while (!TakeOre(character.transform().position())) co_await engine::NextFrame{};
        resources.AddResouceToInventory(Resource::Steel, 1);
        co_await engine::WaitForSeconds{kUnit};
    }
    character.Show();
    caller.OnStateExit();
}

void ActionWorkInSmelter::OnExit() {
    if (mCaller != nullptr) mCaller->ProcessEnded(CharacterState::WorkInSmelter);
    if (mIsUsingBuilding && mBuilding != nullptr) mBuilding->StopUsingBuilding();
    mIsUsingBuilding = false;
    StopRun();
    if (mCharacter != nullptr) mCharacter->Show();
}

}  // namespace game
