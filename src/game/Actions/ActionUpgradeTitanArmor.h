#pragma once
// Fitting the titan's armour at the restored temple: ImproveTitanArmor.

#include "game/Actions/ActionUpgradeTitan.h"

namespace game {

class ActionUpgradeTitanArmor : public ActionUpgradeTitan {
public:
    ActionUpgradeTitanArmor() : ActionUpgradeTitan(CharacterState::ImproveTitanArmor) {}
};

}  // namespace game
