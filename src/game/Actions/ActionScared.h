#pragma once
// Panic: run back and forth to random points within 7 of where the panic
// began, never past the actor's own bounds (once clamped, the range stays
// clamped), pausing 0.1 s between runs. Never ends by itself.

#include "game/Actions/ActionBase.h"

namespace game {

class ActionScared : public ActionBase {
public:
    static constexpr float kRange = 7.0f;
    static constexpr float kReach = 0.5f;
    static constexpr float kPause = 0.1f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Run(Character& character, CharacterAudio& audio, float left, float right);
};

}  // namespace game
