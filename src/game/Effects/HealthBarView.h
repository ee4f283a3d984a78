#pragma once
// The health bar over an actor: the frame, its dark back and the fill cut
// to the share of health left, green when whole, red when nearly gone. The
// part lost to the last hits lingers as a pale segment and drains away, so
// a blow reads at a glance. It lives on the bar's own object, which the
// actor's Character shows after a hit and hides again; the value is the
// Slider beside it.

#include "engine/Render/Renderable.h"

namespace engine {
class Slider;
}

namespace game {

class HealthBarView : public engine::Renderable {
public:
    HealthBarView();

    void Start() override;
    void Update() override;
    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

    float shownValue() const { return mValue; }
    float trailValue() const { return mTrail; }

private:
    engine::Slider* mSlider = nullptr;
    float mValue = 1.0f;
    float mTrail = 1.0f;
};

}  // namespace game
