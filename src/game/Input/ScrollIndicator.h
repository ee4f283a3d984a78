#pragma once
// One of the camera's scroll indicators: a soft chevron at the left or
// right edge of the screen, half-way up, that says there is more village
// that way. The camera controllers show and hide its object; while shown it
// breathes gently and fades in, drawn over the world and under the
// interface.

#include "engine/Render/RenderTypes.h"
#include "engine/Render/ScreenDrawable.h"
#include "engine/Scene/Component.h"

namespace game {

class ScrollIndicator : public engine::Component, public engine::ScreenDrawable {
public:
    bool right = false;  // which edge
    float heightShare = 0.42f;  // down the screen, as a share of its height

    // Where a tap presses the arrow (CameraGuide pages the view): a band at
    // the edge, wider and taller than the chevron, for a thumb.
    static engine::ScreenRect HitArea(engine::PixelSize screen, bool right, float heightShare);

    void OnEnable() override { mShown = 0.0f; }
    int screenOrder() const override { return -10; }
    void DrawScreen(engine::Renderer& renderer) override;

private:
    float mShown = 0.0f;
};

}  // namespace game
