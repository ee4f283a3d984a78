/*
 * Walks the character to the temple gate, sets the gate opening and waits for the same length of
 * time. OnStart needs the gate only for its position and starts no run without one; Open looks the
 * gate up again on arrival.
 */
#include "game/Actions/ActionOpenTempleGate.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Actions/ActionSteps.h"
#include "game/Actions/ITempleGate.h"
#include "game/Core/AIInterface.h"
#include "game/Characters/Character.h"

namespace game {

void ActionOpenTempleGate::OnStart(engine::GameObject* /*target*/, Character& character, CharacterItems& /*items*/,
                                   CharacterResources& /*resources*/, CharacterAudio& audio, AIInterface& caller) {
    mCharacter = &character;
    ITempleGate* gate = ITempleGate::Get();
    if (gate == nullptr) {
        engine::Log::Warning("'", character.gameObject().name(), "' finds no temple gate to open");
        return;
    }
    // The position is copied into the goal, so the walk holds no pointer to a gate that may
    // disappear.
    const engine::Vector3 goal = ActionSteps::GroundPoint(character, gate->GetTempleGatePosition()->transform().position());
    StartRun(character, Open(character, audio, caller, goal));
}

engine::Routine ActionOpenTempleGate::Open(Character& character, CharacterAudio& audio, AIInterface& caller,
                                           engine::Vector3 goal) {
    ActionSteps::BeginWalk(character, audio, goal, kReach);
    while (ActionSteps::WalkStep(character, goal, kReach)) co_await engine::NextFrame{};
    ActionSteps::EndWalk(audio);
    // Reported on arrival, so the two seconds cover the opening and not the walk.
    caller.ProcessStarted(CharacterState::OpenTempleGate, kDuration);
    character.SetAnimation("Idle");
    // The gate may have gone with its scene while the walk went on.
    if (ITempleGate* gate = ITempleGate::Get()) gate->Open(kDuration);
    // The report, the gate and this wait share kDuration, which keeps them in step. The wait runs
    // even if the gate is gone.
    co_await engine::WaitForSeconds{kDuration};
    caller.ProcessEnded(CharacterState::OpenTempleGate);
    character.SetAnimation("Idle");
    caller.OnStateExit();
}

}  // namespace game
