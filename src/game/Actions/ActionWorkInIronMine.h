#pragma once
// Mining iron at the IronMine: one unit per 10 seconds (5 with a pickaxe in
// hand); a find yields Gems.

#include "game/Actions/ActionWorkOutOfSight.h"

namespace game {

class ActionWorkInIronMine : public ActionWorkOutOfSight {
public:
    static constexpr float kUnit = 10.0f;
    static constexpr float kUnitWithPickaxe = 5.0f;

    ActionWorkInIronMine()
        : ActionWorkOutOfSight({Building::IronMine, CharacterState::WorkInIronMine, Resource::Iron, Item::Pickaxe,
                                kUnit, kUnitWithPickaxe, Find{Resource::Gems, MessageNames::FoundGemsInIronMine}}) {}
};

}  // namespace game
