#pragma once
// What the light and the picture flickers share: while enabled, a value is
// animated to a random point between its bounds over half a second, held for
// half a second, and again. Disabling the component stops the flicker where
// it stands. The derived component names the value and its bounds.

#include <cstdint>

#include "engine/Scene/Component.h"
#include "game/Effects/EffectRandom.h"

namespace game {

class RandomFlicker : public engine::Component {
public:
    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual float Low() const = 0;
    virtual float High() const = 0;
    virtual float& Value() = 0;

private:
    engine::Routine Flicker();

    EffectRandom mRandom;
    engine::RoutineHandle mRoutine;
    std::uint64_t mTween = 0;
};

}  // namespace game
