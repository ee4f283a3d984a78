#pragma once
// A healer tends a wounded actor: it orders the patient to stay put (Revive),
// walks up to within 0.2 of it and restores one health point every 0.1 s
// until the patient is whole, then resets the patient's health and lets it
// go back to what it was doing. Reports Heal started (the missing health
// times 0.1 s). A patient without a brain is walked to and left as it is.

#include "game/Actions/ActionBase.h"
#include "game/Actions/ActionSteps.h"

namespace game {

class ActionHeal : public ActionBase {
public:
    static constexpr float kReach = 0.2f;
    static constexpr float kSecondsPerPoint = 0.1f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Tend(Character& character, CharacterAudio& audio, AIInterface& caller, TrackedObject patient);
};

}  // namespace game
