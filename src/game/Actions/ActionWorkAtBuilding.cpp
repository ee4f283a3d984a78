/*
 * Starts and ends the trips of building workers and holds the helpers their Work routines call.
 * OnStart passes the permission check, the workplace and the errand before it hands the ground
 * point to the derived Work. The stock helpers treat a missing ResourceManager like an empty one,
 * so a worker waiting for goods goes on waiting.
 */
#include "game/Actions/ActionWorkAtBuilding.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/CharacterItems.h"
#include "game/World/BuildingClick.h"
#include "game/World/ResourceManager.h"

namespace game {

void ActionWorkAtBuilding::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& items,
                                   CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    if (!MayStart(character)) return;
    mBuilding = ActionSteps::FindBuilding(mWorkplace, character);
    // Called into a local on purpose: written as a second operand after the null test, it would be
    // skipped whenever the workplace is missing.
    const bool errand = FindErrand(character);
    if (mBuilding == nullptr || !errand) return;
    const engine::Vector3 goal = ActionSteps::GroundPoint(character, *mBuilding);
    StartRun(character, Work(character, items, resources, audio, caller, goal));
}

void ActionWorkAtBuilding::OnExit() {
    // The run is stopped before the character is shown, so it cannot go on to hide it again.
    StopRun();
    if (mCharacter != nullptr) mCharacter->Show();
}

void ActionWorkAtBuilding::Arrived(Character& character, CharacterAudio& audio) {
    audio.StopWalkSound();
    character.SetAnimation("Idle");
}

int ActionWorkAtBuilding::GoInside(Character& character, CharacterAudio& audio, const CharacterItems& items) {
    Arrived(character, audio);
    character.Hide();
    return items.GetCarryCapacity();
}

bool ActionWorkAtBuilding::TakeOneOfEach(Resource first, Resource second, engine::Vector3 where) {
    ResourceManager* stock = ResourceManager::GetInstance();
    if (stock == nullptr) return false;
    // Only two empty stocks refuse. With 0 Iron and 3 Coal the call succeeds and leaves 0 and 2.
    if (stock->GetResourceQuantity(first) == 0 && stock->GetResourceQuantity(second) == 0) return false;
    stock->RemoveResource(first, 1, where);
    stock->RemoveResource(second, 1, where);
    return true;
}

int ActionWorkAtBuilding::InStock(Resource resource) {
    const ResourceManager* stock = ResourceManager::GetInstance();
    return stock != nullptr ? stock->GetResourceQuantity(resource) : 0;
}

}  // namespace game
