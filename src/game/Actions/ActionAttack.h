#pragma once
// One blow at a target: close in at a run until the target is within reach
// (the weapon's range plus both bodies' half-widths), swing for the attack
// duration, land the hit, recover, and hand the choice of what comes next to
// the actor's owner. Reports Attack started (duration + recovery).
//
// The numbers of a blow (damage, reach, timing) are fixed when it starts; the
// target's position is read anew every frame of the chase. The hit lands even
// if the target has stepped away meanwhile; a blow cut short before it lands
// deals nothing.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"
#include "game/Actions/ActionSteps.h"
#include "game/Core/Item.h"

namespace game {

class ActionAttack : public ActionBase {
public:
    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

    // Weapon range + the attacker's half-width + the target's collider half-width.
    static float Reach(const Character& character, const CharacterItems& items, const engine::GameObject& target);
    // The animation a blow plays for the item held in the right hand.
    static const char* AttackTrigger(const CharacterItems& items);
    // One frame of closing in: false once the target is within reach, or
    // gone or inactive (then the chase ends where the attacker stands).
    static bool CloseInStep(Character& character, const TrackedObject& target, float reach);

private:
    struct Blow {
        int damage;
        float reach;
        float duration;
        float recovery;
    };
    engine::Routine Strike(Character& character, CharacterItems& items, CharacterAudio& audio, AIInterface& caller,
                           TrackedObject target, Blow blow);
};

}  // namespace game
