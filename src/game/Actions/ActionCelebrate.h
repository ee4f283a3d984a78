#pragma once
// A cheer after the night's last monster falls: stand 1 to 2 seconds, then
// cheer for 3 to 5 seconds. No movement, no reports.

#include "game/Actions/ActionBase.h"

namespace game {

class ActionCelebrate : public ActionBase {
public:
    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    engine::Routine Celebrate(Character& character, CharacterAudio& audio, AIInterface& caller);
};

}  // namespace game
