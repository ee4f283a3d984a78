#pragma once
// The Persian edition's rate button: plays the click and makes the
// alternative store's rating call (RateUsAction).

#include <string>

#include "engine/Scene/Component.h"

namespace game {

class RateGamePersian : public engine::Component {
public:
    std::string buttonClick;

    void OnRateUsClicked();
};

}  // namespace game
