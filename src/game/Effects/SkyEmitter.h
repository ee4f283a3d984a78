#pragma once
// Keeps a weather emitter (rain, snow) just above the top of the main
// camera's view and as wide as the widest screen, so that a shower falls
// wherever the player looks. The particles themselves stay where they were
// emitted: a camera that moves fast leaves the shower behind for a moment.

#include "engine/Scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class SkyEmitter : public engine::Component {
public:
    engine::ParticleSystem* system = nullptr;  // on the same object
    float above = 0.6f;        // world units over the view's top
    float widestAspect = 2.4f;  // width over height of the widest screen served
    float margin = 3.0f;       // world units beyond either side (wind carries drops in)

    void LateUpdate() override;
};

}  // namespace game
