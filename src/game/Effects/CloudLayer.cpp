/*
 * Paints a fixed set of clouds that drift and repeat sideways without end. Scatter fills the list
 * once; Draw keeps no positions but works them out from the time and the camera, then repeats each
 * cloud across the view.
 */
#include "game/Effects/CloudLayer.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "game/Effects/DayLight.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/PartPainter.h"
#include "game/Effects/SkyGradient.h"

namespace game {

CloudLayer::CloudLayer() {
    sortingLayerName = "Sky";
    sortingOrder = -60;
}

// The same seed gives the same sky. Set period before calling this, because the clouds are spaced
// by it: with 4 clouds over 40 units each has a slot of 10 and starts between 2 and 8 within it,
// so neighbours begin at least 4 apart.
void CloudLayer::Scatter(int count, float low, float high, unsigned seed) {
    mClouds.clear();
    unsigned state = seed * 2246822519u + 7u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        // Spread evenly along the period with some play, so they never bunch.
        Cloud cloud{(static_cast<float>(i) + 0.2f + 0.6f * next()) * period / static_cast<float>(count),
                    low + (high - low) * next(), 0.6f + 0.8f * next(), i % 3};
        mClouds.push_back(cloud);
    }
}

void CloudLayer::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    static constexpr const char* kShapes[] = {"world/Cloud_1.svg", "world/Cloud_2.svg", "world/Cloud_3.svg"};
    if (IntoTexture(renderer)) return;
    const engine::WorldRect view = camera.visibleWorld();
    const float centre = (view.left + view.right) * 0.5f;
    const float time = static_cast<float>(engine::Time::time());
    const float night = DayLight::Night();
    const engine::Color skyMid = sky != nullptr ? sky->GetColor("_ColorMid") : engine::Color{0.6f, 0.75f, 0.9f, 1.0f};
    // By day the clouds are 62 percent of the way from the sky's colour to near white, in deep
    // night only 32, and they thin from 0.92 to 0.67.
    engine::Color wanted = engine::Lerp(skyMid, {1.0f, 0.98f, 0.96f, 1.0f}, 0.62f - 0.3f * night);
    wanted.a = 0.92f - 0.25f * night;
    const engine::Color tint = Unlit(wanted, AmbientFor(renderer));
    for (const Cloud& cloud : mClouds) {
        // When the camera moves 10 units the clouds move 8.5 with it, so they shift by only 1.5 on
        // screen.
        const float base = cloud.x + centre * (1.0f - parallax) + time * speed * cloud.drift;
        // Steps back by whole periods to the last copy at or before 2 units left of the view. With
        // base 95, period 40 and the left edge at 10 that is -25, and the next copy is at 15. The
        // floor also handles a base left of the view; period must be above zero.
        float x = base + std::floor((view.left - 2.0f - base) / period) * period;
        for (; x < view.right + 2.0f; x += period) {
            PartPainter::Paint(renderer, camera,
                               {.art = kShapes[cloud.shape], .at = {x, cloud.y}, .color = tint, .bakeTint = true});
        }
    }
}

}  // namespace game
