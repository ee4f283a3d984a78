/*
 * Places the brightness of the current ambient light between the clock's day and night colours, or
 * between 1 and 0.55 when there is no clock.
 */
#include "game/Effects/DayLight.h"

#include <algorithm>

#include "engine/Render/RenderSettings.h"
#include "game/World/DayNightController.h"

namespace game {
namespace {

float Luminance(const engine::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

}  // namespace

float DayLight::Night() {
    const float now = Luminance(engine::RenderSettings::ambientLight());
    float day = 1.0f, night = 0.55f;
    if (const DayNightController* clock = DayNightController::GetInstance()) {
        day = Luminance(clock->dayLightColor);
        night = Luminance(clock->nightLightColor);
    }
    // Also keeps the division below from a zero or negative range.
    if (day - night < 0.05f) return 0.0f;  // a clock without a night
    // With day 1, night 0.55 and the light now at 0.775 the result is 0.5; light outside the range
    // is clamped.
    return std::clamp((day - now) / (day - night), 0.0f, 1.0f);
}

}  // namespace game
