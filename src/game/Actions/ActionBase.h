#pragma once
// What every action shares: the actor's Character (mCharacter), set by each
// OnStart and used by OnExit to stop the run. A run is a routine hosted by
// that Character, so stopping every routine of the Character ends it at its
// current wait, or, when OnExit comes from inside the run's own step, lets
// that step finish and never resumes it.

#include "engine/Routines/Routine.h"
#include "game/Core/IAction.h"

namespace game {

class ActionBase : public IAction {
public:
    void OnExit() override { StopRun(); }

protected:
    // Remembers the character and runs the routine on it up to its first wait.
    void StartRun(Character& character, engine::Routine run);
    void StopRun();

    Character* mCharacter = nullptr;
};

}  // namespace game
