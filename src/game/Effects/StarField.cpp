/*
 * Scatter builds a pattern of stars one period wide, and Draw repeats it across the view, using as
 * many stars from the front of the list as the share allows. The stored stars do not change
 * between scatters: the camera's travel is a shift added while drawing, and the twinkle is an
 * alpha worked out from game time. Until Scatter has run the list is empty and nothing is drawn.
 */
#include "game/Effects/StarField.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Render/CameraMapping.h"
#include "game/Effects/ClipMath.h"
#include "game/Effects/DayLight.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/PartPainter.h"
#include "game/Effects/Stars.h"

namespace game {

StarField::StarField() {
    sortingLayerName = "Sky";
    sortingOrder = -90;
    unlit = true;
}

void StarField::Scatter(int count, float low, float high, unsigned seed) {
    mStars.clear();
    unsigned state = seed * 2654435761u + 1u;
    auto next = [&state] {
        // Unsigned overflow wraps, and the generator relies on it. The upper 24 bits fit a float
        // exactly, so the result runs from 0 to just under 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        Star star{};
        // The order of these draws is part of the pattern: adding or moving one changes the stars
        // a given seed produces.
        star.x = next() * period;
        star.y = low + (high - low) * next();
        star.phase = next();
        star.rate = 1.5f + 2.5f * next();
        star.big = next() < 0.25f;
        mStars.push_back(star);
    }
}

void StarField::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (IntoTexture(renderer)) return;
    const float night = DayLight::Night();
    // Out from Dusk: faint in the dusk sky, full in the deep of the night.
    const float share = stars != nullptr ? stars->Share() : (night > 0.35f ? 1.0f : 0.0f);
    const float shown = stars != nullptr ? 0.4f + 0.6f * clip::Step(night, 0.35f, 0.9f) : clip::Step(night, 0.35f, 0.9f);
    // The half rounds to nearest: a share of 0.04 of 60 stars is 2.4, so 2 show.
    const auto count = static_cast<std::size_t>(share * static_cast<float>(mStars.size()) + 0.5f);
    if (count == 0 || shown <= 0.0f) return;
    const engine::WorldRect view = camera.visibleWorld();
    const float centre = (view.left + view.right) * 0.5f;
    // With a parallax of 0.03, a camera that moves by 10 takes the stars along by 9.7, so they
    // slide only 0.3 across the view.
    const float shift = centre * (1.0f - parallax);
    const float time = static_cast<float>(engine::Time::time());
    for (std::size_t i = 0; i < count; ++i) {
        const Star& star = mStars[i];
        // The copy of the pattern nearest to the view's left edge, then along.
        const float base = star.x + shift;
        // With a base of 10, a period of 48 and a left edge of 100, floor(90 / 48) = 1 gives x =
        // 58: the last copy at or before the edge, so none in view is skipped.
        float x = base + std::floor((view.left - base) / period) * period;
        for (; x < view.right + 0.3f; x += period) {
            if (star.y > view.top + 0.3f) continue;
            const float twinkle = 0.65f + 0.35f * clip::Wave(time, star.rate, star.phase);
            PartPainter::Paint(renderer, camera,
                               {.art = star.big ? "world/Star_1.svg" : "world/Star_2.svg", .at = {x, star.y},
                                .color = {1.0f, 1.0f, 1.0f, shown * twinkle}, .bakeTint = true});
        }
    }
}

}  // namespace game
