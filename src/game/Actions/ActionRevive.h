#pragma once
// The patient's side of a heal: it stands idle, a second at a time, until the
// healer releases it (or anything else changes its state). No reports.

#include "game/Actions/ActionBase.h"

namespace game {

class ActionRevive : public ActionBase {
public:
    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;

private:
    static engine::Routine Wait(Character& character);
};

}  // namespace game
