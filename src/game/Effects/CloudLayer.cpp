/*
 * Scatters clouds along the sky and paints them in one shared tint. Scatter creates the Clouds
 * children, which move themselves; LateUpdate eases mGrey towards the rain's state, and Draw mixes
 * the tint from sky, night and that grey, then places each cloud around the camera's centre.
 */
#include "game/Effects/CloudLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Core/RainAnnouncements.h"
#include "game/Effects/Clouds.h"
#include "game/Effects/DayLight.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/PartPainter.h"
#include "game/Effects/SkyGradient.h"

namespace game {
namespace {

engine::Color Darker(engine::Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

}  // namespace

CloudLayer::CloudLayer() {
    sortingLayerName = "Sky";
    sortingOrder = -60;
}

void CloudLayer::Scatter(int count, float low, float high, unsigned seed) {
    // The old clouds go first, so Scatter can be called again; the list is cleared at once because
    // it holds plain pointers to them.
    for (Clouds* cloud : mClouds) cloud->gameObject().Destroy();
    mClouds.clear();
    EffectRandom random(seed);
    for (int i = 0; i < count; ++i) {
        auto& cloud = scene().CreateObject("Cloud", &gameObject()).AddComponent<Clouds>();
        cloud.Seed(seed * 977u + static_cast<unsigned>(i));
        cloud.minY = low;
        cloud.minSpeed = minSpeed;
        cloud.maxSpeed = maxSpeed;
        cloud.maxY = high;
        // Spread evenly along the sky with some play, so they never bunch.
        const float span = cloud.maxX - cloud.minX;
        // Each cloud keeps to the middle 60% of its own slot. With 4 clouds over -14 to 14 a slot
        // is 7 wide, so the first lands between -12.6 and -8.4 and neighbours start at least 2.8
        // apart.
        cloud.x = cloud.minX + (static_cast<float>(i) + 0.2f + 0.6f * random.Unit()) * span / static_cast<float>(count);
        cloud.y = random.Range(low, high);
        // Must stay within the three entries of kShapes in Draw.
        cloud.shape = i % 3;
        mClouds.push_back(&cloud);
    }
}

void CloudLayer::LateUpdate() {
    const float target = RainAnnouncements::GetIsRaining() ? 1.0f : 0.0f;
    // Closes a fifth of the gap per second, roughly; the clamp keeps a very long frame from
    // overshooting.
    mGrey += (target - mGrey) * std::clamp(engine::Time::deltaTime() * 0.2f, 0.0f, 1.0f);
}

void CloudLayer::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    static constexpr const char* kShapes[] = {"world/Cloud_1.svg", "world/Cloud_2.svg", "world/Cloud_3.svg"};
    if (IntoTexture(renderer)) return;
    const engine::WorldRect view = camera.visibleWorld();
    const float centre = (view.left + view.right) * 0.5f;
    const float night = DayLight::Night();
    const engine::Color skyMid = sky != nullptr ? sky->GetColor("_ColorMid") : engine::Color{0.6f, 0.75f, 0.9f, 1.0f};
    engine::Color wanted = engine::Lerp(skyMid, {1.0f, 0.98f, 0.96f, 1.0f}, 0.62f - 0.3f * night);
    // Rounded so that the baked tint changes in steps, not every frame.
    const float grey = std::round(mGrey * 8.0f) / 8.0f;
    wanted = engine::Lerp(wanted, Darker({0.58f, 0.61f, 0.68f, 1.0f}, 1.0f - 0.55f * night), 0.7f * grey);
    wanted.a = 0.92f - 0.25f * night;
    const engine::Color tint = Unlit(wanted, AmbientFor(renderer));
    for (const Clouds* cloud : mClouds) {
        // The cloud's place in the sky, shifted a little by the camera's
        // travel and wrapped back into the sky's span.
        const float span = cloud->maxX - cloud->minX;
        // Guards the division below, and written this way it also skips a NaN span.
        if (!(span > 0.0f)) continue;
        const float shifted = cloud->x - centre * parallax;
        // floor also wraps values left of minX. With the centre at 10 and parallax 0.15, a cloud
        // at -13 shifts to -14.5, which is -0.5 from minX; floor gives -1, so it becomes 27.5 and
        // is drawn at 23.5, near the right edge.
        const float x = centre + cloud->minX + (shifted - cloud->minX - std::floor((shifted - cloud->minX) / span) * span);
        PartPainter::Paint(renderer, camera,
                           {.art = kShapes[cloud->shape], .at = {x, cloud->y}, .color = tint, .bakeTint = true});
    }
}

}  // namespace game
