/*
 * Walks the actor to the temple, hides it while the work lasts, then reports the end and calls
 * OnStateExit on the owner. OnStart starts no run when the temple is not found, and OnExit undoes
 * the hiding, which the Release routine itself never does.
 */
#include "game/Actions/ActionReleaseTitan.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionReleaseTitan::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                                 CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const BuildingClick* temple = ActionSteps::FindBuilding(Building::RestoreTemple, character);
    if (temple == nullptr) return;
    StartRun(character, Release(character, audio, caller, ActionSteps::GroundPoint(character, *temple)));
}

engine::Routine ActionReleaseTitan::Release(Character& character, CharacterAudio& audio, AIInterface& caller,
                                            engine::Vector3 goal) {
    // From 0.3 away the actor covers the last stretch without sound or "Walk", since that is
    // within kAnimationDistance but still beyond kReach.
    ActionSteps::BeginWalk(character, audio, goal, kAnimationDistance);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    ActionSteps::EndWalk(audio);
    character.SetAnimation("Idle");
    character.Hide();
    caller.ProcessStarted(CharacterState::RaiseTitan, kDuration);
    co_await engine::WaitForSeconds{kDuration};
    // Reached only after the full wait, so a run stopped earlier reports no end.
    caller.ProcessEnded(CharacterState::RaiseTitan);
    caller.OnStateExit();
}

void ActionReleaseTitan::OnExit() {
    StopRun();
    if (mCharacter != nullptr) mCharacter->Show();
}

}  // namespace game
