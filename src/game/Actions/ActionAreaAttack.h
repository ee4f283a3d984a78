#pragma once
// A heavy sweep that a badly hurt monster uses once: it closes in on its
// target like a blow, winds up for 2.5 s and then strikes every target its
// owner lists, wherever they stand, for half a normal blow's damage; 0.5 s of
// recovery follow. The timing is the same for every actor. Reports AreaAttack
// started (3 s).

#include "game/Actions/ActionBase.h"
#include "game/Actions/ActionSteps.h"

namespace game {

class ActionAreaAttack : public ActionBase {
public:
    static constexpr float kWindUp = 2.5f;
    static constexpr float kRecovery = 0.5f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Sweep(Character& character, CharacterAudio& audio, AIInterface& caller, TrackedObject target,
                          int damage, float reach);
};

}  // namespace game
