#pragma once
// Mining coal at the CoalMine: one unit per 10 seconds (5 with a pickaxe in
// hand); a find yields MeteorShards.

#include "game/Actions/ActionWorkOutOfSight.h"

namespace game {

class ActionWorkInCoalMine : public ActionWorkOutOfSight {
public:
    static constexpr float kUnit = 10.0f;
    static constexpr float kUnitWithPickaxe = 5.0f;

    ActionWorkInCoalMine()
        : ActionWorkOutOfSight({Building::CoalMine, CharacterState::WorkInCoalMine, Resource::Coal, Item::Pickaxe,
                                kUnit, kUnitWithPickaxe,
                                Find{Resource::MeteorShards, MessageNames::FoundMeteroShardsInCoalMine}}) {}
};

}  // namespace game
