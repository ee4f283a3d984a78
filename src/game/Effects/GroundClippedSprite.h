#pragma once
// A picture drawn only above a line of the world: what sinks into the
// ground (the temple gate's door, lowered by its full height to open) goes
// out of sight below the walking line instead of showing over the soil.

#include "engine/Render/SpriteRenderer.h"

namespace game {

class GroundClippedSprite : public engine::SpriteRenderer {
public:
    float clipY = 0.0f;  // world y below which nothing of the picture shows

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;
};

}  // namespace game
