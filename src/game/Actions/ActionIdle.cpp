/*
 * Puts the actor at rest entirely within OnStart: with no run started, OnStateExit is not called
 * here and leaving the state is up to the owner.
 */
#include "game/Actions/ActionIdle.h"

#include "engine/Scene/GameObject.h"
#include "game/Characters/CharacterAudio.h"
#include "game/Characters/Character.h"

namespace game {

void ActionIdle::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                         CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& /*caller*/) {
    mCharacter = &character;
    audio.StopWalkSound();
    character.SetAnimation("Idle");
}

}  // namespace game
