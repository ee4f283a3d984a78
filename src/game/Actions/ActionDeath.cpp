/*
 * Holds the actor in its death state: Fall sets "Die", waits out kDuration and only then calls
 * OnStateExit, so the owner is not told before the second has passed.
 */
#include "game/Actions/ActionDeath.h"

#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionDeath::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                          CharacterResources& /*resources*/, CharacterAudio& /*audio*/, AIInterface& caller) {
    StartRun(character, Fall(character, caller));
}

engine::Routine ActionDeath::Fall(Character& character, AIInterface& caller) {
    character.SetAnimation("Die");
    co_await engine::WaitForSeconds{kDuration};
    caller.OnStateExit();
}

}  // namespace game
