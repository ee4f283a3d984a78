#pragma once
// A few clouds drifting across the upper sky, slowly, behind the hills.
// They take their colour from the sky rather than from the ambient light:
// pale in the day, rose at dusk, a dim slate at night, so they are lit
// pictures whose tint undoes the ambient multiply, as the sky's does.

#include <vector>

#include "engine/Render/Renderable.h"

namespace engine {
class Material;
}

namespace game {

class CloudLayer : public engine::Renderable {
public:
    CloudLayer();

    const engine::Material* sky = nullptr;  // the clock's sky gradient
    float speed = 0.12f;                    // world units per second
    float parallax = 0.15f;
    float period = 40.0f;

    void Scatter(int count, float low, float high, unsigned seed);
    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

private:
    struct Cloud {
        float x, y, drift;
        int shape;
    };
    std::vector<Cloud> mClouds;
};

}  // namespace game
