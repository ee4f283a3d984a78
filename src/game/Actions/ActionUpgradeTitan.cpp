/*
 * Sends a character to the restored temple, plays the build animation there for two seconds and
 * reports mState around it. OnStart looks the temple up and fixes the goal once; without a temple
 * no run begins. Upgrade then carries the walk and the work across frames, and OnExit cuts it off
 * wherever it stands.
 */
#include "game/Actions/ActionUpgradeTitan.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionUpgradeTitan::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                                 CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const BuildingClick* temple = ActionSteps::FindBuilding(Building::RestoreTemple, character);
    if (temple == nullptr) return;
    StartRun(character, Upgrade(character, audio, caller, ActionSteps::GroundPoint(character, *temple)));
}

engine::Routine ActionUpgradeTitan::Upgrade(Character& character, CharacterAudio& audio, AIInterface& caller,
                                            engine::Vector3 goal) {
    ActionSteps::BeginWalk(character, audio, goal, kAnimationDistance);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    ActionSteps::EndWalk(audio);
    character.SetAnimation("Build");
    // kDuration goes both to this report and to the wait below; changing one alone would make the
    // announced time wrong.
    caller.ProcessStarted(mState, kDuration);
    co_await engine::WaitForSeconds{kDuration};
    caller.ProcessEnded(mState);
    caller.OnStateExit();
}

void ActionUpgradeTitan::OnExit() {
    StopRun();
    // mCharacter is null until the first OnStart.
    if (mCharacter != nullptr) mCharacter->Show();
}

}  // namespace game
