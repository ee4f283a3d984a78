/*
 * Draws one bird by choosing a wing picture from the game clock and painting it at the transform's
 * position.
 */
#include "game/Effects/BirdSprite.h"

#include <cmath>

#include "engine/Core/Time.h"
#include "engine/Scene/Transform.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/PartPainter.h"

namespace game {

BirdSprite::BirdSprite() {
    sortingLayerName = "Sky";
    sortingOrder = -55;  // before the clouds
}

void BirdSprite::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (IntoTexture(renderer)) return;
    // Runs from 0 to 1 once per beat: at 3.2 beats per second and phase 0, 0.5 seconds gives 1.6,
    // so 0.6 and the second picture.
    const float beat = std::fmod(static_cast<float>(engine::Time::time()) * beatsPerSecond + phase, 1.0f);
    const engine::Vector3 at = transform().position();
    const engine::Vector2 scale = transform().lossyScale();
    PartPainter::Paint(renderer, camera,
                       {.art = beat < 0.45f ? "world/Bird_1.svg" : "world/Bird_2.svg", .at = {at.x, at.y},
                        .mirror = scale.x < 0.0f, .scale = std::fabs(scale.y)});
}

}  // namespace game
