/*
 * Adds up unsigned movement along x into an angle, measured from the position noted on enabling.
 */
#include "game/Effects/Wheel.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/Transform.h"

namespace game {

void Wheel::OnEnable() { lastX = transform().position().x; }

void Wheel::Update() {
    const float x = transform().position().x;
    // Moving 0.01 units in a 0.02 s frame adds 4 degrees.
    angle = std::fmod(angle + std::fabs(x - lastX) * engine::Time::deltaTime() * 20000.0f, 360.0f);
    lastX = x;
}

}  // namespace game
