/*
 * Starts an action's routine on its Character and stops it through that same Character.
 */
#include "game/Actions/ActionBase.h"

#include "game/Characters/Character.h"

namespace game {

void ActionBase::StartRun(Character& character, engine::Routine run) {
    mCharacter = &character;
    character.StartRoutine(std::move(run));
}

void ActionBase::StopRun() {
    // Null until an action has started; stopping before that does nothing.
    if (mCharacter != nullptr) mCharacter->StopAllRoutines();
}

}  // namespace game
