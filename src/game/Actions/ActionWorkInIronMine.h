#pragma once
// Mining iron at the IronMine; a find yields Gems.

#include "game/Actions/ActionWorkInMine.h"

namespace game {

class ActionWorkInIronMine : public ActionWorkInMine {
public:
    ActionWorkInIronMine()
        : ActionWorkInMine({Building::IronMine, CharacterState::WorkInIronMine, Resource::Iron, Resource::Gems,
                            MessageNames::FoundGemsInIronMine}) {}
};

}  // namespace game
