#pragma once
// The main menu's soundtrack value, set on the menu's first frame from the
// value the previous scene left: the first start, a village day, a battle,
// the dungeon, the boss fight or its ending each lead to a menu variant.

#include "engine/Scene/Component.h"

namespace game {

class MainMenuMusic : public engine::Component {
public:
    static float ValueOnEntering(float v);
    void Start() override;
};

}  // namespace game
