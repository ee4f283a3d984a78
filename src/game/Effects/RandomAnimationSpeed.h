#pragma once
// Gives the animation under its object a playback speed of its own, drawn
// once between 0.8 and 1.3 on the first frame, so that a herd or a row of
// the same thing never moves in step.

#include <cstdint>

#include "engine/Scene/Component.h"
#include "game/Effects/EffectRandom.h"

namespace engine {
class Animator;
}

namespace game {

class RandomAnimationSpeed : public engine::Component {
public:
    static constexpr float kSlowest = 0.8f;
    static constexpr float kFastest = 1.3f;

    engine::Animator* mAnimator = nullptr;  // found under this object when not given

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }
    void Start() override;

private:
    EffectRandom mRandom;
};

}  // namespace game
