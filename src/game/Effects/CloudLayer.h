#pragma once
// Draws the clouds drifting across the upper sky behind the hills (each a
// Clouds component on a child of this object, which moves it). They take
// their colour from the sky rather than from the ambient light: pale in the
// day, rose at dusk, a dim slate at night, and greyer while a shower lasts,
// so they are lit pictures whose tint undoes the ambient multiply, as the
// sky's does. Panning the camera shifts them a little (parallax).

#include <vector>

#include "engine/Render/Renderable.h"

namespace engine {
class Material;
}

namespace game {

class Clouds;

class CloudLayer : public engine::Renderable {
public:
    CloudLayer();

    const engine::Material* sky = nullptr;  // the clock's sky gradient
    float parallax = 0.15f;
    float minSpeed = 0.06f, maxSpeed = 0.18f;  // of the clouds Scatter makes

    // Makes count clouds between the two heights, spread along the sky.
    void Scatter(int count, float low, float high, unsigned seed);
    const std::vector<Clouds*>& clouds() const { return mClouds; }

    void LateUpdate() override;
    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

private:
    std::vector<Clouds*> mClouds;
    float mGrey = 0.0f;  // 0 fair .. 1 a shower's grey, eased
};

}  // namespace game
