#pragma once
// Going up to a visitor and talking for a second. The visitor may still be
// walking, so the actor follows its position. Reports Talking started (1 s:
// the dialogue opens on it) and ended.

#include "game/Actions/ActionBase.h"
#include "game/Actions/ActionSteps.h"

namespace game {

class ActionTalk : public ActionBase {
public:
    static constexpr float kReach = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Talk(Character& character, AIInterface& caller, TrackedObject visitor);
};

}  // namespace game
