/*
 * Plays a pause and then a cheer as one routine, and hands control back to the owner at the end.
 * Both lengths are drawn anew in each run, so it lasts 4 to 7 seconds in all.
 */
#include "game/Actions/ActionCelebrate.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionCelebrate::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                              CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    StartRun(character, Celebrate(character, audio, caller));
}

engine::Routine ActionCelebrate::Celebrate(Character& character, CharacterAudio& audio, AIInterface& caller) {
    character.SetAnimation("Idle");
    co_await engine::WaitForSeconds{engine::Random::Range(1.0f, 2.0f)};
    character.SetAnimation("Cheer");
    audio.PlayCheerSound();
    co_await engine::WaitForSeconds{engine::Random::Range(3.0f, 5.0f)};
    // Called last, once both waits are over; a run stopped earlier does not reach it.
    caller.OnStateExit();
}

}  // namespace game
