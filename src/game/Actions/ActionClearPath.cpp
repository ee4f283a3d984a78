/*
 * Sends the character to a random tree, has it work there and then opens the River area. OnStart
 * picks the tree and turns its position into a fixed goal; Clear walks there, reports, waits, and
 * only then shows the message and unlocks. A run stopped during the walk or the work therefore
 * unlocks nothing.
 */
#include "game/Actions/ActionClearPath.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Core/MessageNotice.h"
#include "game/World/GameAreas.h"
#include "game/World/ResourceManager.h"
#include "game/Core/MessageNames.h"

namespace game {

void ActionClearPath::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                              CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    const ResourceManager* stock = ResourceManager::GetInstance();
    const engine::GameObject* tree = stock != nullptr ? stock->GetRandomTree() : nullptr;
    // Without a ResourceManager or a tree no run starts, so the owner gets neither a report nor
    // OnStateExit from here.
    if (tree == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' finds no tree on the path to clear");
        return;
    }
    const engine::Vector3 goal = ActionSteps::GroundPoint(character, tree->transform().position());
    StartRun(character, Clear(character, audio, caller, goal));
}

engine::Routine ActionClearPath::Clear(Character& character, CharacterAudio& audio, AIInterface& caller,
                                       engine::Vector3 goal) {
    ActionSteps::BeginWalk(character, audio, goal, kReach);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    caller.ProcessStarted(CharacterState::ClearPath, kDuration);
    character.SetAnimation("CollectWood");
    audio.PlayAreaAttackSound();
    co_await engine::WaitForSeconds{kDuration};
    // The notice and the areas are each optional: if one is absent, the other still takes effect
    // and the action ends normally.
    if (MessageNotice* messages = MessageNotice::Find("ActionClearPath")) messages->ShowMessage(MessageNames::RiverAreaUnlocked);
    if (GameAreas* areas = GameAreas::GetInstance()) areas->UnlockArea(GameArea::River);
    // Reported after the unlocking, so an owner reacting to the end finds that call already made.
    caller.ProcessEnded(CharacterState::ClearPath);
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
