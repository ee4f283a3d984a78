#pragma once
// Getting up: after a moment (0.1 to 1 s, so that a shelter does not empty
// in one frame) the sleeper reappears and stands. Its owner then picks the
// day's work.

#include "game/Actions/ActionBase.h"

namespace game {

class ActionWakeUp : public ActionBase {
public:
    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;

private:
    engine::Routine WakeUp(Character& character, AIInterface& caller);
};

}  // namespace game
