#pragma once
// One plane of the fog a shower raises: the fog bank's tile laid across the
// view at this object's height, drifting slowly sideways. The weather moves
// the planes' parent between a thin height (below the ground, unseen) and a
// thick one; the plane thickens as it rises, so the fog creeps in and ebbs
// away instead of sliding in as a band. Lit: the night darkens it.

#include "engine/Render/Renderable.h"

namespace game {

class FogPlane : public engine::Renderable {
public:
    FogPlane();

    // Local heights of the parent at which the fog is gone and at its thickest.
    float thinY = -2.0f;
    float thickY = 0.0f;
    float alpha = 0.8f;   // at its thickest
    float drift = 0.08f;  // world units per second
    float offset = 0.0f;  // of the tiles, so two planes do not line up
    bool dropsAtLowQuality = false;  // left out by the low level of the effects

    // 0 gone .. 1 thickest, from where the parent stands.
    float Thickness() const;
    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;
};

}  // namespace game
