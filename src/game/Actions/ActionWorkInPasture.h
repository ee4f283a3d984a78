#pragma once
// Herding: the herdsman goes out by the Farm (the pasture's gate), waits out
// of sight until the stock holds a full load of Food to feed the flock, then
// after 10 seconds per unit comes back with as many Skins. Food taken stays
// taken if the work is interrupted.

#include "game/Actions/ActionWorkAtBuilding.h"

namespace game {

class ActionWorkInPasture : public ActionWorkAtBuilding {
public:
    static constexpr float kUnit = 10.0f;

    // The herd grazes behind the Farm: the Pasture building is never looked up.
    ActionWorkInPasture() : ActionWorkAtBuilding(Building::Farm) {}

private:
    engine::Routine Work(Character& character, CharacterItems& items, CharacterResources& resources,
                         CharacterAudio& audio, AIInterface& caller, engine::Vector3 goal) override;
};

}  // namespace game
