#pragma once
// The stars: a scattering of small lights in the band of sky above the
// tallest roofs and hills. How many show is Stars' share (they come out at
// Dusk and go at Dawn); they shine brighter as the night deepens, each
// twinkling on its own beat. They are unlit (drawn after the
// ambient light, never darkened), which is why they stay in a band nothing
// lit reaches into. They hardly move with the camera: they are far away.

#include <vector>

#include "engine/Render/Renderable.h"

namespace game {

class Stars;

class StarField : public engine::Renderable {
public:
    StarField();

    // Scatters count stars between the two heights (world y), the same
    // every time for the same seed.
    void Scatter(int count, float low, float high, unsigned seed);

    float parallax = 0.03f;  // of the camera's travel the stars keep up with
    float period = 48.0f;    // world units after which the pattern repeats
    const Stars* stars = nullptr;  // how many show; without it, all by night

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

private:
    struct Star {
        float x, y, phase, rate;
        bool big;
    };
    std::vector<Star> mStars;
};

}  // namespace game
