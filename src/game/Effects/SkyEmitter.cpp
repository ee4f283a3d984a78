/*
 * Each late update places the emitter over the main camera's view and sizes it to match; without a
 * main camera both stay as they were.
 */
#include "game/Effects/SkyEmitter.h"

#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Transform.h"

namespace game {

void SkyEmitter::LateUpdate() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Vector3 at = camera->transform().position();
    const float half = camera->orthographicSize;
    transform().SetPosition({at.x, at.y + half + above, transform().position().z});
    // A half height of 5 gives 2 * 5 * 2.4 + 2 * 3 = 30 world units.
    if (system != nullptr) system->emitterSize = {2.0f * half * widestAspect + 2.0f * margin, 0.2f};
}

}  // namespace game
