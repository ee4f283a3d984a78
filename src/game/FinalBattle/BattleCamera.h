#pragma once
// The final battle's camera work: where the camera looks (x, y and the
// orthographic size, which the fight's timelines move to close in on the
// laser or the finisher) and a shake that a heavy blow adds for a moment on
// top of it. It writes the camera's place every frame after the fight has
// moved, so timelines and shakes never fight over the transform.

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class BattleCamera : public engine::Component {
public:
    engine::Camera* camera = nullptr;
    engine::Vector3 focus{0.0f, 3.0f, 5.0f};  // x, y, orthographic size
    engine::Vector3 rest{0.0f, 3.0f, 5.0f};   // the exchange's framing, where timelines return

    // A jolt of this many world units, fading within half a second.
    void Shake(float strength);
    float shake() const { return mShake; }

    void Start() override { Apply(); }
    void LateUpdate() override;

private:
    void Apply();
    float mShake = 0.0f;
    float mTime = 0.0f;
};

}  // namespace game
