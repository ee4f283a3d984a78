/*
 * Plays the hit animation for the actor's recovery time, then sets it idle and calls OnStateExit
 * on the owner.
 */
#include "game/Actions/ActionTakeHit.h"

#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionTakeHit::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                            CharacterResources& /*resources*/, CharacterAudio& /*audio*/, AIInterface& caller) {
    StartRun(character, Reel(character, caller));
}

engine::Routine ActionTakeHit::Reel(Character& character, AIInterface& caller) {
    character.SetAnimation("Hit");
    // The length is asked of the actor at each hit, not fixed as a constant here.
    co_await engine::WaitForSeconds{character.GetDamageRecovery()};
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
