#pragma once
// Flickers a light's intensity (the strength of a building's pool of light
// at night) between its bounds (see RandomFlicker). The view that draws the
// light multiplies by the value.

#include "game/Effects/RandomFlicker.h"

namespace game {

class LightFlicker : public RandomFlicker {
public:
    float minIntensity = 0.8f;
    float maxIntensity = 1.0f;
    float intensity = 1.0f;  // the value now

protected:
    float Low() const override { return minIntensity; }
    float High() const override { return maxIntensity; }
    float& Value() override { return intensity; }
};

}  // namespace game
