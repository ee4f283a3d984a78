#pragma once
// Falling: "Die" plays for a second, then the owner reports the death to its
// manager. No reports of its own.

#include "game/Actions/ActionBase.h"

namespace game {

class ActionDeath : public ActionBase {
public:
    static constexpr float kDuration = 1.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Fall(Character& character, AIInterface& caller);
};

}  // namespace game
