#pragma once
// How hard a tree sways: a value that moves, pulse after pulse, to a random
// target in its range over a random half to one and a half seconds. The
// range is 0..0.3 in fair weather and 0.3..1 in a shower (switched by the
// weather's events); the value is written to the animator's "Shake" every
// frame (when there is one) and read by the tree's view.
//
// CutsceneTreeShake is the same sway without the weather: always the
// shower's range, for the story's windswept scenes.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Effects/EffectRandom.h"

namespace engine {
class Animator;
}

namespace game {

class TreeShake : public engine::Component {
public:
    float noShake = 0.0f;
    float shakeWithoutRain = 0.3f;
    float shakeWithRain = 1.0f;
    float minShake = 0.0f, maxShake = 0.3f;  // the current range
    engine::Animator* mAnimator = nullptr;
    float currentValue = 0.0f;
    float shakeValue = 0.0f;  // the target of the pulse under way

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

protected:
    // Whether the range follows the weather.
    virtual bool FollowsWeather() const { return true; }
    void SetRange(bool raining);

private:
    void Pulse();

    EffectRandom mRandom;
    engine::Subscription mStart;
    engine::Subscription mStop;
};

class CutsceneTreeShake : public TreeShake {
protected:
    bool FollowsWeather() const override { return false; }
};

}  // namespace game
