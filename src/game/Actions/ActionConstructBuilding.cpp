/*
 * Carries out the controller's current building order. OnStart reads the order and finds its site;
 * Construct has the BuildingsManager prepare it, walks over, starts the building, waits and
 * completes it. The manager is told of each stage before the matching wait or report, and a run
 * stopped before the build time is up does not call BuildComplete.
 */
#include "game/Actions/ActionConstructBuilding.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/World/BuildingsManager.h"
#include "game/World/GameController.h"

namespace game {

void ActionConstructBuilding::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                                      CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const GameController* controller = GameController::GetInstance();
    if (controller == nullptr || BuildingsManager::GetInstance() == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' has no building order to carry out");
        return;
    }
    // Read once and passed by value, so a later change of the controller's order does not alter
    // this run.
    const Building building = controller->GetCurrentBuilding();
    const BuildingClick* site = ActionSteps::FindBuilding(building, character);
    if (site == nullptr) return;
    StartRun(character, Construct(character, audio, caller, building, ActionSteps::GroundPoint(character, *site)));
}

engine::Routine ActionConstructBuilding::Construct(Character& character, CharacterAudio& audio, AIInterface& caller,
                                                   Building building, engine::Vector3 goal) {
    character.FlipToLookAtPoint(goal.x);
    // The manager needs no check here: OnStart has just tested it, and StartRun runs the routine
    // up to its first wait within the same call. After the waits below it is looked up and tested
    // again.
    BuildingsManager::GetInstance()->PrepareBuilding(building, character.transform().position());
    // Walk animation and sound start only if there is a way to go; an actor already within reach
    // begins building at once.
    if (ActionSteps::Distance(character, goal) > kReach) {
        character.SetAnimation("Walk");
        audio.StartWalkSound();
    }
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    character.SetAnimation("Build");
    caller.ProcessStarted(CharacterState::ConstructBuilding, kBuildTime);
    if (BuildingsManager* buildings = BuildingsManager::GetInstance()) buildings->StartBuilding(building, kBuildTime);
    co_await engine::WaitForSeconds{kBuildTime};
    if (BuildingsManager* buildings = BuildingsManager::GetInstance()) buildings->BuildComplete(building);
    caller.ProcessEnded(CharacterState::ConstructBuilding);
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
