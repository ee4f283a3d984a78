#pragma once
// Mining coal at the CoalMine; a find yields MeteorShards.

#include "game/Actions/ActionWorkInMine.h"

namespace game {

class ActionWorkInCoalMine : public ActionWorkInMine {
public:
    ActionWorkInCoalMine()
        : ActionWorkInMine({Building::CoalMine, CharacterState::WorkInCoalMine, Resource::Coal,
                            Resource::MeteorShards, MessageNames::FoundMeteroShardsInCoalMine}) {}
};

}  // namespace game
