/*
 * Turns one dead beast into one unit of loot. OnStart settles which beast it is and starts the
 * Skin routine, which walks there, notes the loot, waits out the work, hands over the unit and has
 * the body recycled. The beast is held as a TrackedObject and looked up again at each use, because
 * the routine is suspended in between and the body may be gone by then.
 */
#include "game/Actions/ActionSkinBeast.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterResources.h"
#include "game/Characters/EnemyAI.h"
#include "game/Characters/EnemyManager.h"

namespace game {

void ActionSkinBeast::OnStart(engine::GameObject* target, Character& character, CharacterItems& /*items*/,
                              CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    engine::GameObject* beast = target;
    // A given target wins; the manager is asked only when there is none, and may have nothing to
    // offer either.
    if (beast == nullptr) {
        if (EnemyManager* monsters = EnemyManager::GetInstance()) beast = monsters->RemoveAndGetRandomBeastToSkin();
    }
    if (beast == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' finds no beast to skin");
        return;
    }
    const engine::Vector3 goal = ActionSteps::GroundPoint(character, beast->transform().position());
    StartRun(character, Skin(character, resources, audio, caller, TrackedObject(beast), goal));
}

engine::Routine ActionSkinBeast::Skin(Character& character, CharacterResources& resources, CharacterAudio& audio,
                                      AIInterface& caller, TrackedObject beast, engine::Vector3 goal) {
    ActionSteps::BeginWalk(character, audio, goal, kReach);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    audio.StopWalkSound();
    caller.ProcessStarted(CharacterState::SkinBeast, kDuration);
    character.SetAnimation("CollectWood");
    // Stays Skin when the body is gone or has no EnemyAI. The loot is read before the wait, so a
    // body that vanishes during the work does not change what the actor gets.
    Resource loot = Resource::Skin;
    if (engine::GameObject* body = beast.Get()) {
        if (EnemyAI* monster = body->GetComponent<EnemyAI>()) loot = monster->GetLoot();
    }
    co_await engine::WaitForSeconds{kDuration};
    resources.AddResouceToInventory(loot, 1);
    character.SetAnimation("Idle");
    EnemyManager* monsters = EnemyManager::GetInstance();
    // Looked up afresh after the wait; with the body or the manager gone, only the clearing away
    // is skipped.
    if (engine::GameObject* body = beast.Get(); body != nullptr && monsters != nullptr) monsters->RecycleActor(*body);
    caller.OnStateExit();
}

}  // namespace game
