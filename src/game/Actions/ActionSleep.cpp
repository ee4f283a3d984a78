/*
 * Takes the actor to a shelter, empties its load into the stock and hides it. The Sleep routine
 * does this once and finishes, while the effects last until OnExit or OnActorDisabled undoes them.
 * The flag mIsUsingBuilding links the three: it is set when the shelter is entered and cleared
 * when it is released.
 */
#include "game/Actions/ActionSleep.h"

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterResources.h"
#include "game/World/BuildingClick.h"
#include "game/World/ResourceManager.h"

namespace game {

void ActionSleep::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                          CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    mCaller = &caller;
    // Cleared for each new sleep, so that leaving early cannot release a shelter that this run
    // never entered.
    mIsUsingBuilding = false;
    mBuilding = ActionSteps::NearestShelter(character);
    if (!ActionSteps::IsActive(character) || mBuilding == nullptr) return;
    StartRun(character, Sleep(character, resources, audio, caller, ActionSteps::GroundPoint(character, *mBuilding)));
}

engine::Routine ActionSleep::Sleep(Character& character, CharacterResources& resources, CharacterAudio& audio,
                                   AIInterface& caller, engine::Vector3 goal) {
    audio.StartWalkSound();
    character.SetAnimation("Walk");
    character.FlipToLookAtPoint(goal.x);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    caller.ProcessStarted(CharacterState::Sleep, 1.0f);
    mBuilding->StartUsingBuilding();
    // Set right after StartUsingBuilding, with no suspension between them, so the flag and the
    // shelter's count cannot drift apart.
    mIsUsingBuilding = true;
    audio.StopWalkSound();
    character.SetAnimation("Idle");
    // The stock must get the load before RemoveResouces, since type and quantity are read from
    // what the actor still carries.
    if (ResourceManager* stock = ResourceManager::GetInstance()) {
        stock->AddResource(resources.GetResourceType(), resources.GetResourceQuantity(),
                           character.transform().position());
    }
    resources.RemoveResouces();
    character.Hide();
    caller.OnStateExit();
}

// Clearing the flag makes the release happen once: an OnExit that follows finds it false and
// leaves the count alone.
void ActionSleep::OnActorDisabled() {
    if (mIsUsingBuilding && mBuilding != nullptr) mBuilding->StopUsingBuilding();
    mIsUsingBuilding = false;
}

// The end is reported even when the sleeper never reached a shelter, so the owner can get an end
// without a start.
void ActionSleep::OnExit() {
    if (mIsUsingBuilding && mBuilding != nullptr) mBuilding->StopUsingBuilding();
    mIsUsingBuilding = false;
    if (mCaller != nullptr) mCaller->ProcessEnded(CharacterState::Sleep);
    StopRun();
    if (mCharacter != nullptr) mCharacter->Show();
}

}  // namespace game
