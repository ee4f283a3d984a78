#pragma once
// The player character raises the titan: it walks to the restored temple,
// goes inside (out of sight) and after a second reports RaiseTitan ended,
// which takes the game to the titan's rising. Reports RaiseTitan started
// (1 s) and ended; stopped before its end it reports nothing more and
// comes back into sight.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionReleaseTitan : public ActionBase {
public:
    static constexpr float kAnimationDistance = 0.5f;
    static constexpr float kReach = 0.1f;
    static constexpr float kDuration = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;

private:
    engine::Routine Release(Character& character, CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
