#pragma once
// Muffles the soundtrack while its object is shown: put it on a screen laid
// over the game (the pause and game-over screens). Hiding any such screen
// lifts the muffle, even while another one is still shown.

#include "engine/Scene/Component.h"

namespace game {

class AudioCutoffFilterWhenShown : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
