/*
 * Runs a mining trip described by mMine: its building, reported state, usual product, rare find
 * and message. OnStart looks the mine up and starts Work, which walks, hides the character and
 * fills the load one unit at a time. OnExit stops the run and shows the character, as it may be
 * left hidden underway.
 */
#include "game/Actions/ActionWorkInMine.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/Core/MessageNotice.h"

namespace game {

void ActionWorkInMine::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& items,
                               CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const BuildingClick* mine = ActionSteps::FindBuilding(mMine.building, character);
    if (mine == nullptr) return;
    StartRun(character, Work(character, items, resources, audio, caller, ActionSteps::GroundPoint(character, *mine)));
}

engine::Routine ActionWorkInMine::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                       CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    ActionSteps::BeginWalkAlways(character, audio, goal);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Idle");
    character.Hide();
    const int quantity = items.GetCarryCapacity();
    // The unit time is settled on arrival: a capacity of 4 takes 20 seconds with the pickaxe in
    // the right hand and 40 without.
    const float unitTime = items.HasItemInSlot(Item::Pickaxe, ItemSlot::RightHand) ? kUnitWithPickaxe : kUnit;
    caller.ProcessStarted(mMine.state, unitTime * static_cast<float>(quantity));
    // Rolled before the loop so that each unit of the load is of the same kind. Evenly spread
    // draws would make about 5 trips in 99 a find.
    const bool found = engine::Random::Range(1.0f, 100.0f) > kFindAbove;
    for (int unit = 0; unit < quantity; ++unit) {
        co_await engine::WaitForSeconds{unitTime};
        resources.AddResouceToInventory(found ? mMine.find : mMine.product, 1);
    }
    character.Show();
    if (found) {
        // The notice may be absent; the find is already in the inventory by then and only the
        // message is dropped.
        if (MessageNotice* messages = MessageNotice::Find("ActionWorkInMine")) messages->ShowMessage(mMine.findMessage);
    }
    caller.OnStateExit();
}

void ActionWorkInMine::OnExit() {
    StopRun();
    if (mCharacter != nullptr) mCharacter->Show();
}

}  // namespace game
