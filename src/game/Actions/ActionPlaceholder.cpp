/*
 * Lets an actor pass through a state that has no action: OnStart logs on the first entry only, but
 * starts EndNextFrame on each one.
 */
#include "game/Actions/ActionPlaceholder.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionPlaceholder::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                                CharacterResources& /*resources*/, CharacterAudio& /*audio*/, AIInterface& caller) {
    // The flag belongs to this object, so another actor's placeholder for the same state still
    // logs its own line.
    if (!mToldOnce) {
        engine::Log::Info("'", character.gameObject().name(), "' enters ", EnumName(mState), ": ", mActionClass,
                          " is not in the game yet, so the state ends on the next frame");
        mToldOnce = true;
    }
    StartRun(character, EndNextFrame(caller));
}

engine::Routine ActionPlaceholder::EndNextFrame(AIInterface& caller) {
    co_await engine::NextFrame{};
    caller.OnStateExit();
}

}  // namespace game
