#pragma once
// A fire that breathes: it scales its object to a random size in its range
// over a random half to one and a half seconds, then to the next, without
// end. In the rain the range shrinks to about half the fire; the pulse
// under way when the weather changes finishes as it began.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Effects/EffectRandom.h"

namespace game {

class Fire : public engine::Component {
public:
    float noRainMinScale = 0.9f;
    float noRainMaxScale = 1.1f;
    float rainMinScale = 0.4f;
    float rainMaxScale = 0.6f;
    float minScale = 0.9f;  // the current range
    float maxScale = 1.1f;

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }
    // The fire's size now (its object's scale).
    float scale() const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Pulse();
    void FollowWeather(bool raining);

    EffectRandom mRandom;
    engine::Subscription mStart;
    engine::Subscription mStop;
};

}  // namespace game
