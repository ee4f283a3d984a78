/*
 * Paints the live particles one by one, fading each from the start colour to the end colour over
 * its lifetime. Particles outside the view or faded to nothing are skipped before they reach
 * PartPainter.
 */
#include "game/Effects/WeatherParticles.h"

#include <cmath>

#include "engine/Render/CameraMapping.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/PartPainter.h"

namespace game {

void WeatherParticles::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (IntoTexture(renderer) || particles().empty()) return;
    const engine::WorldRect view = camera.visibleWorld();
    for (const Particle& particle : particles()) {
        const engine::Vector2 at = particle.position;
        // The margin of one world unit keeps particles whose centre has just left the view but
        // whose picture may still reach into it.
        if (at.x < view.left - 1.0f || at.x > view.right + 1.0f || at.y < view.bottom - 1.0f || at.y > view.top + 1.0f) {
            continue;
        }
        const float t = particle.age / particle.lifetime;
        const engine::Color color = engine::Lerp(startColor, endColor, t);
        // Alphas in eighths and sizes in quarters: a few pictures, baked.
        const float alpha = std::round(color.a * 8.0f) / 8.0f;
        // An alpha below 1/16 has rounded to zero by now, so there is nothing to paint.
        if (alpha <= 0.0f) continue;
        float length = particle.size;
        if (byLength) {
            const float speed = std::sqrt(particle.velocity.x * particle.velocity.x + particle.velocity.y * particle.velocity.y);
            length = speed * streakLength;
        }
        // A length of 0.6 with artSize 0.5 gives 1.2, rounded to 1.25; slow particles stop
        // shrinking at 0.25.
        const float scale = std::max(0.25f, std::round(length / artSize * 4.0f) / 4.0f);
        PartPainter::Paint(renderer, camera,
                           {.art = art, .at = at, .scale = scale, .color = {color.r, color.g, color.b, alpha},
                            .bakeTint = true});
    }
}

}  // namespace game
