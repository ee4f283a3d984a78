#pragma once
// A day in the fields: walk to the Farm, work out of sight, and come back
// with one Food per unit of carry capacity; a sickle in hand shortens each
// unit from 7 to 4 seconds. Reports WorkInFarm started for the whole load.

#include "game/Actions/ActionWorkOutOfSight.h"

namespace game {

class ActionWorkInFarm : public ActionWorkOutOfSight {
public:
    static constexpr float kUnitWithSickle = 4.0f;
    static constexpr float kUnit = 7.0f;

    ActionWorkInFarm()
        : ActionWorkOutOfSight({Building::Farm, CharacterState::WorkInFarm, Resource::Food, Item::Sickle, kUnit,
                                kUnitWithSickle, std::nullopt}) {}
};

}  // namespace game
