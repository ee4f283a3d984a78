/*
 * Carries out a hidden, timed job described by mYield, which names the product, the tool, the unit
 * times and an optional find. The base class supplies the goal and shows the character again if
 * the run is cut short.
 */
#include "game/Actions/ActionWorkOutOfSight.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/CharacterItems.h"
#include "game/Characters/CharacterResources.h"
#include "game/Core/AIInterface.h"
#include "game/Core/MessageNotice.h"

namespace game {

engine::Routine ActionWorkOutOfSight::Work(Character& character, CharacterItems& items, CharacterResources& resources,
                                           CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) {
    ActionSteps::BeginWalkAlways(character, audio, goal);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    const int quantity = GoInside(character, audio, items);
    // For the coal mine, a capacity of 4 takes 20 seconds with the pickaxe in the right hand and
    // 40 without.
    const float unitTime = items.HasItemInSlot(mYield.tool, ItemSlot::RightHand) ? mYield.unitWithTool : mYield.unit;
    caller.ProcessStarted(mYield.state, unitTime * static_cast<float>(quantity));
    // Only a work that can make a find rolls for one.
    const bool found = mYield.find && engine::Random::Range(1.0f, 100.0f) > kFindAbove;
    // found is true only when mYield.find holds a value, which is what allows the dereference here
    // and at the message below.
    const Resource product = found ? mYield.find->product : mYield.product;
    for (int unit = 0; unit < quantity; ++unit) {
        co_await engine::WaitForSeconds{unitTime};
        resources.AddResouceToInventory(product, 1);
    }
    character.Show();
    if (found) {
        if (MessageNotice* messages = MessageNotice::Find("ActionWorkOutOfSight")) {
            messages->ShowMessage(mYield.find->message);
        }
    }
    // Comes last, after the load is complete and the character visible.
    caller.OnStateExit();
}

}  // namespace game
