#pragma once
// A wheel that turns while its vehicle moves (a cart's wheel): each frame it
// turns about the view axis by the distance its object moved along x times
// the frame time times 20000 degrees, the same way whichever way it goes.

#include "engine/Scene/Component.h"

namespace game {

class Wheel : public engine::Component {
public:
    float lastX = 0.0f;
    float angle = 0.0f;  // degrees, kept in one turn

    void OnEnable() override;
    void Update() override;
};

}  // namespace game
