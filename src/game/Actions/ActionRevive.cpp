/*
 * Holds a patient still while ActionHeal works on it; the routine neither measures health nor
 * contacts the owner.
 */
#include "game/Actions/ActionRevive.h"

#include "game/Characters/Character.h"

namespace game {

void ActionRevive::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                           CharacterResources& /*resources*/, CharacterAudio& /*audio*/, AIInterface& /*caller*/) {
    StartRun(character, Wait(character));
}

// Sets the animation again on every pass, so another one set meanwhile is replaced within about a
// second.
engine::Routine ActionRevive::Wait(Character& character) {
    for (;;) {
        character.SetAnimation("Idle");
        co_await engine::WaitForSeconds{1.0f};
    }
}

}  // namespace game
