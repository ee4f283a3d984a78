/*
 * Places the sun and the moon on an ellipse from the turn of the sky object and the camera's
 * position, then fills a lit and an unlit list. Elevation turns each position back into a height
 * share, which decides what is shown and how strongly it glows.
 */
#include "game/Effects/SkyBodies.h"

#include <cmath>
#include <numbers>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "game/Effects/ClipMath.h"
#include "game/Effects/DayLight.h"
#include "game/Effects/PartListRenderer.h"

namespace game {

// With the defaults, turn 0 and camera x 0 give 225 degrees: x is about -6.7 and y about -1.9,
// below the centre. A turn of 225 reaches 90 degrees, the top, at y 6.6. Parallax 0.05 leaves the
// arc half a unit behind a camera at x 10.
engine::Vector2 SkyBodies::SunAt(float turn, float cameraX) const {
    const float radians = (sunAngle + turn) * std::numbers::pi_v<float> / 180.0f;
    return {cameraX * (1.0f - parallax) + radius.x * std::cos(radians), centreY + radius.y * std::sin(radians)};
}

void SkyBodies::FillParts(float /*elapsed*/) {
    if (lit == nullptr || glow == nullptr) return;
    lit->parts.clear();
    glow->parts.clear();
    const engine::Camera* view = camera != nullptr ? camera : engine::Camera::main();
    const float cameraX = view != nullptr ? view->transform().position().x : 0.0f;
    const float turn = turned != nullptr ? turned->transform().localRotation : 0.0f;
    const engine::Vector2 sun = SunAt(turn, cameraX);
    const engine::Vector2 moon = SunAt(turn + 180.0f, cameraX);
    const float night = DayLight::Night();
    const float sunUp = clip::Step(Elevation(sun), 0.12f, 0.45f);
    const float moonUp = clip::Step(Elevation(moon), 0.3f, 0.6f);
    if (Elevation(sun) > -0.2f) {
        // The glow's alpha moves in eighths, so the baked tint needs only a few pictures: at sunUp
        // 1, 8 * 0.55 = 4.4 rounds to 4, giving 0.5.
        glow->parts.push_back({.art = "world/SunGlow.svg", .at = sun,
                               .color = {1.0f, 0.95f, 0.8f, std::round(8.0f * 0.55f * sunUp) / 8.0f}, .additive = true,
                               .bakeTint = true});
        lit->parts.push_back({.art = "world/Sun.svg", .at = sun});
    }
    if (moonUp > 0.0f) {
        // Added before the moon itself, because parts are painted in list order.
        glow->parts.push_back({.art = "world/MoonGlow.svg", .at = moon,
                               .color = {0.85f, 0.9f, 1.0f, std::round(8.0f * 0.45f * moonUp * night) / 8.0f},
                               .additive = true, .bakeTint = true});
        // A pale moon by day, a bright one by night.
        glow->parts.push_back({.art = "world/Moon.svg", .at = moon,
                               .color = {1.0f, 1.0f, 1.0f, moonUp * (0.3f + 0.7f * night)}, .bakeTint = true});
    }
}

}  // namespace game
