/*
 * Sends a character to the Farm, hides it there and adds Food to its inventory unit by unit.
 * OnStart needs the building to exist, and Work does the walk, the timing and the harvest in one
 * routine. OnExit stops that routine and shows the character, since an interrupted Work never
 * reaches its own Show.
 */
#include "game/Actions/ActionWorkInFarm.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"

namespace game {

void ActionWorkInFarm::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& items,
                               CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const BuildingClick* farm = ActionSteps::FindBuilding(Building::Farm, character);
    if (farm == nullptr) return;
    StartRun(character, Work(character, items, resources, audio, caller, ActionSteps::GroundPoint(character, *farm)));
}

engine::Routine ActionWorkInFarm::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                       CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    ActionSteps::BeginWalkAlways(character, audio, goal);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Idle");
    character.Hide();
    const int quantity = items.GetCarryCapacity();
    // Tool and capacity are read once on arrival, so a change during the work does not alter this
    // trip. A capacity of 3 takes 12 seconds with the sickle in the right hand and 21 without.
    const float unitTime = items.HasItemInSlot(Item::Sickle, ItemSlot::RightHand) ? kUnitWithSickle : kUnit;
    caller.ProcessStarted(CharacterState::WorkInFarm, unitTime * static_cast<float>(quantity));
    for (int unit = 0; unit < quantity; ++unit) {
        co_await engine::WaitForSeconds{unitTime};
        // Food is added after each wait, so a run stopped during the third unit has added two.
        resources.AddResouceToInventory(Resource::Food, 1);
    }
    character.Show();
    caller.OnStateExit();
}

void ActionWorkInFarm::OnExit() {
    StopRun();
    if (mCharacter != nullptr) mCharacter->Show();
}

}  // namespace game
