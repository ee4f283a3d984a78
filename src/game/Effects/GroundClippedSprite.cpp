/*
 * Wraps the base sprite's drawing in a clip that reaches from the top of the output down to the
 * pixel row of clipY.
 */
#include "game/Effects/GroundClippedSprite.h"

#include <cmath>

#include "engine/Render/CameraMapping.h"
#include "engine/Render/Renderer.h"

namespace game {

void GroundClippedSprite::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    const engine::PixelSize output = camera.output();
    const float line = std::round(camera.WorldToScreen({0.0f, clipY}).y);
    if (line <= 0.0f) return;  // the whole picture would be under the ground
    renderer.PushClip({0.0f, 0.0f, static_cast<float>(output.width), line});
    engine::SpriteRenderer::Draw(renderer, camera);
    // Each push needs its pop, or later drawing would stay clipped too.
    renderer.PopClip();
}

}  // namespace game
