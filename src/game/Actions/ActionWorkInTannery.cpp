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
namespace {

int SkinInStock() {
    const ResourceManager* stock = ResourceManager::GetInstance();
    return stock != nullptr ? stock->GetResourceQuantity(Resource::Skin) : 0;
}

}  // namespace

void ActionWorkInTannery::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& items,
                                  CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const BuildingClick* tannery = ActionSteps::FindBuilding(Building::Tannery, character);
    const BuildingClick* shelter = ActionSteps::NearestShelter(character);
    if (tannery == nullptr || shelter == nullptr) return;
    StartRun(character, Work(character, items, resources, audio, caller, ActionSteps::GroundPoint(character, *shelter),
                             ActionSteps::GroundPoint(character, *tannery)));
}

engine::Routine ActionWorkInTannery::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                          CharacterAudio& audio, AIInterface& caller, engine::Vector3 shelter,
                                          engine::Vector3 tannery) {
    const int capacity = items.GetCarryCapacity();
    ActionSteps::BeginWalk(character, audio, shelter, kAnimationDistance);
    while (ActionSteps::WalkStep(character, shelter, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Idle");
    while (SkinInStock() == 0) co_await engine::WaitForSeconds{kPoll};

    int units = std::min(capacity, SkinInStock());
    if (ResourceManager* stock = ResourceManager::GetInstance()) {
        units = stock->RemoveResource(Resource::Skin, units, character.transform().position());
    }
    resources.AddResouceToInventory(Resource::Skin, units);

    ActionSteps::BeginWalk(character, audio, tannery, kAnimationDistance);
    while (ActionSteps::WalkStep(character, tannery, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Idle");
    character.Hide();
    caller.ProcessStarted(CharacterState::WorkInTannery, kUnit * static_cast<float>(units));
    for (int unit = 0; unit < units; ++unit) {
        co_await engine::WaitForSeconds{kUnit};
        resources.AddResouceToInventory(Resource::Leather, 1);
    }
    character.Show();
    caller.OnStateExit();
}

void ActionWorkInTannery::OnExit() {
    StopRun();
    if (mCharacter != nullptr) mCharacter->Show();
}

}  // namespace game
