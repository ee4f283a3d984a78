#include "game/Actions/ActionGotoExplore.h"

#include "game/Actions/ActionSteps.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionGotoExplore::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                                CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const BuildingClick* shipyard = ActionSteps::FindBuilding(Building::Shipyard, character);
    if (shipyard == nullptr) return;  // said so; without a harbour nobody sails
    StartRun(character, GoToShip(character, audio, caller, ActionSteps::GroundPoint(character, *shipyard)));
}

engine::Routine ActionGotoExplore::GoToShip(Character& character, CharacterAudio& audio, AIInterface& caller,
                                            engine::Vector3 goal) {
    ActionSteps::BeginWalk(character, audio, goal, kAnimationDistance);
    while (ActionSteps::WalkStep(character, goal, kArrivalDistance)) co_await engine::NextFrame{};
    ActionSteps::EndWalk(audio);
    // The manager takes the explorer aboard here: its object leaves the
    // village, and this run is not resumed afterwards.
    caller.ProcessStarted(CharacterState::Exploration, 1.0f);
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
