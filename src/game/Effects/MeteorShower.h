#pragma once
// The meteor of a meteor night: while shown, a shooting star streaks down
// across the upper sky every few seconds, its tail trailing behind it. Drawn
// unlit on the Sky layer, behind the clouds; it shows only as much as the
// sky is dark, so a meteor that comes while the day is still light (the
// hour is chance) is not seen against it.

#include <vector>

#include "engine/Render/Renderable.h"
#include "game/Effects/EffectRandom.h"

namespace game {

class MeteorShower : public engine::Renderable {
public:
    MeteorShower();

    float low = 5.2f, high = 7.2f;  // world heights the streaks begin between
    float minEvery = 1.5f, maxEvery = 4.5f;  // seconds between two streaks

    void Seed(std::uint64_t seed) { mRandom.Seed(seed); }
    int streaks() const { return static_cast<int>(mStreaks.size()); }

    void OnEnable() override;
    void Update() override;
    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

private:
    struct Streak {
        float x, y;  // from the middle of the view; world height
        float age;
    };
    EffectRandom mRandom;
    std::vector<Streak> mStreaks;
    float mNext = 0.0f;  // seconds to the next streak
};

}  // namespace game
