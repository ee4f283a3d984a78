#pragma once
// The player character opens the temple gate: it walks up to the gate and,
// the moment it arrives, the gate starts to sink; the two seconds of its
// wait end with the gate's movement. Reports OpenTempleGate started (2 s)
// and ended; the gate itself unlocks the temple area.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionOpenTempleGate : public ActionBase {
public:
    static constexpr float kReach = 0.1f;
    static constexpr float kDuration = 2.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Open(Character& character, CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
