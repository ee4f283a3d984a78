/*
 * Strikes all of the owner's listed targets in one routine on the actor. OnStart fixes damage and
 * reach, then Sweep closes in with ActionAttack::CloseInStep, reports its start, winds up, deals
 * the damage and recovers. A run stopped during the wind-up hurts nobody, since the damage comes
 * after that wait.
 */
#include "game/Actions/ActionAreaAttack.h"

#include <vector>

#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionAttack.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"
#include "game/Characters/CharacterItems.h"

namespace game {

void ActionAreaAttack::OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                               CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    if (!ActionSteps::IsActive(character)) return;
    float reach = 0.0f;
    // Unlike in ActionAttack, a missing target is accepted: reach stays 0 and the run still
    // starts.
    if (target != nullptr) {
        character.FlipToLookAtPoint(target->transform().position().x);
        reach = ActionAttack::Reach(character, items, *target);
    }
    // Whole-number division drops the half: 5 base plus 4 weapon damage gives 4.
    const int damage = (character.GetBaseDamage() + items.GetWeaponDamage()) / 2;
    StartRun(character, Sweep(character, audio, caller, TrackedObject(target), damage, reach));
}

engine::Routine ActionAreaAttack::Sweep(Character& character, CharacterAudio& audio, AIInterface& caller,
                                        TrackedObject target, int damage, float reach) {
    if (const engine::GameObject* body = target.Get();
        body != nullptr && ActionSteps::Distance(character, body->transform().position()) > reach) {
        audio.StartWalkSound();
        character.SetAnimation("Walk");
        while (ActionAttack::CloseInStep(character, target, reach)) co_await engine::NextFrame{};
    }
    audio.StopWalkSound();
    // Reported after the chase, so the time covers wind-up and recovery only.
    caller.ProcessStarted(CharacterState::AreaAttack, kWindUp + kRecovery);
    character.SetAnimation("AreaAttack");
    audio.PlayAreaAttackSound();
    co_await engine::WaitForSeconds{kWindUp};
    // No distance test: everyone the owner lists is struck.
    for (engine::GameObject* victim : caller.GetAllTargets()) {
        // Null entries and objects without an AIInterface are passed over.
        if (AIInterface* brain = victim != nullptr ? victim->GetComponent<AIInterface>() : nullptr) {
            brain->TakeDamage(damage);
        }
    }
    co_await engine::WaitForSeconds{kRecovery};
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
