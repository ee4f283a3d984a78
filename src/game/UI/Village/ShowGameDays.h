#pragma once
// The day counter of the pause screen ("Day 4"), written whenever it is shown.

#include "engine/Scene/Component.h"

namespace engine {
class UIText;
}

namespace game {

class ShowGameDays : public engine::Component {
public:
    engine::UIText* days = nullptr;

    void OnEnable() override;
};

}  // namespace game
