#pragma once
// One cloud drifting right across the sky: it leaves at maxX and comes back
// in at minX at a fresh height and speed. A shower hurries it by half a unit
// a second until the shower ends. x is in the sky's own frame, measured from
// the middle of the view (CloudLayer draws it); y is world height.
//
// A cloud that wraps during a shower draws its fresh speed with the shower's
// hurry added, so that the end of the shower takes back only what it gave
// and a slow cloud never ends up drifting left for good.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Effects/EffectRandom.h"

namespace game {

class Clouds : public engine::Component {
public:
    static constexpr float kRainHurry = 0.5f;

    float minX = -14.0f, maxX = 14.0f;
    float minY = 4.2f, maxY = 5.9f;
    float minSpeed = 0.06f, maxSpeed = 0.18f;  // world units per second
    float speed = 0.0f;                        // current
    float x = 0.0f, y = 5.0f;
    int shape = 0;  // which of the cloud pictures

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void init();  // a fresh speed
    void increaseSpeed() { speed += kRainHurry; }
    void decreaseSpeed() { speed -= kRainHurry; }

private:
    EffectRandom mRandom;
    engine::Subscription mStart;
    engine::Subscription mStop;
};

}  // namespace game
