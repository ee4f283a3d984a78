#pragma once
// Flickers a glowing picture's alpha (lit windows, furnace mouths) between
// its bounds (see RandomFlicker).

#include "game/Effects/RandomFlicker.h"

namespace game {

class SpriteFlicker : public RandomFlicker {
public:
    float minAlpha = 0.8f;
    float maxAlpha = 1.0f;
    float alpha = 1.0f;  // the value now

protected:
    float Low() const override { return minAlpha; }
    float High() const override { return maxAlpha; }
    float& Value() override { return alpha; }
};

}  // namespace game
