/*
 * Computes a trigger box's world bounds and signs the box on and off with the current
 * TriggerSystem as it is enabled and disabled, doing nothing when there is no system.
 */
#include "engine/Physics/TriggerBox2D.h"

#include <cmath>

#include "engine/Physics/TriggerSystem.h"
#include "engine/Scene/GameObject.h"

namespace engine {

Rect TriggerBox2D::WorldBounds() const {
    const Transform& t = transform();
    const Vector2 scale = t.lossyScale();
    const Vector3 centre = t.TransformPoint({offset.x, offset.y, 0.0f});
    // A mirrored object has a negative scale; without abs, min and max would swap.
    const float halfWidth = std::abs(size.x * scale.x) * 0.5f;
    const float halfHeight = std::abs(size.y * scale.y) * 0.5f;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

void TriggerBox2D::OnEnable() {
    if (TriggerSystem* system = TriggerSystem::Current()) system->Add(*this);
}

void TriggerBox2D::OnDisable() {
    if (TriggerSystem* system = TriggerSystem::Current()) system->Remove(*this);
}

}  // namespace engine
