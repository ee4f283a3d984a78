#pragma once
// Herding: the herdsman goes out by the Farm (the pasture's gate), waits out
// of sight until the stock holds a full load of Food to feed the flock, then
// after 10 seconds per unit comes back with as many Skins. Food taken stays
// taken if the work is interrupted.

#include "engine/Core/Math.h"
#include "game/Actions/ActionBase.h"

namespace game {

class ActionWorkInPasture : public ActionBase {
public:
    static constexpr float kReach = 0.1f;
    static constexpr float kUnit = 10.0f;

    void OnStart(engine::GameObject* target, Character& character, CharacterItems& items,
                 CharacterResources& resources, CharacterAudio& audio, AIInterface& caller) override;
    void OnExit() override;

private:
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal);
};

}  // namespace game
