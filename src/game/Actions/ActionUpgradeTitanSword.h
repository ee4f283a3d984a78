#pragma once
// Forging the titan's sword at the restored temple: ImproveTitanSword.

#include "game/Actions/ActionUpgradeTitan.h"

namespace game {

class ActionUpgradeTitanSword : public ActionUpgradeTitan {
public:
    ActionUpgradeTitanSword() : ActionUpgradeTitan(CharacterState::ImproveTitanSword) {}
};

}  // namespace game
