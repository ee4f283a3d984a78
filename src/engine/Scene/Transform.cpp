/*
 * Converts positions, scales and rotations between an object's own space and the world by
 * recursing up the parent chain. Nothing is cached: each query reads the local values and the
 * parents afresh, so a change to an ancestor shows at the next call. TransformPoint and
 * InverseTransformPoint mirror each other, and position and SetPosition rest on the parent's
 * versions of them.
 */
#include "engine/Scene/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/Scene/GameObject.h"

namespace engine {
namespace {

// Turns x and y counter-clockwise and leaves z alone: (1, 0) by 90 degrees gives (0, 1), up to
// rounding. Zero degrees returns the vector exactly.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

const Transform* Transform::ParentTransform() const {
    GameObject* parent = mOwner.parent();
    return parent ? &parent->transform() : nullptr;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z};
    // For local (1, 0), scale 2, rotation 90 and position (5, 0): scaled to (2, 0), rotated to (0,
    // 2), moved to (5, 2).
    Vector3 inParent = Rotate(scaled, localRotation) + localPosition;
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Transform* parent = ParentTransform();
    // The outermost ancestor is undone first, then each level reverses its own steps: translation,
    // rotation, scale.
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = Rotate(inParent - localPosition, -localRotation);
    // A zero scale cannot be inverted; dividing by 1 instead keeps the result free of infinities.
    const float sx = localScale.x == 0.0f ? 1.0f : localScale.x;
    const float sy = localScale.y == 0.0f ? 1.0f : localScale.y;
    return {unrotated.x / sx, unrotated.y / sy, unrotated.z};
}

Vector3 Transform::position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* parent = ParentTransform();
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Vector2 Transform::lossyScale() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localScale;
    Vector2 above = parent->lossyScale();
    return {above.x * localScale.x, above.y * localScale.y};
}

float Transform::rotation() const {
    const Transform* parent = ParentTransform();
    // The angles are summed without wrapping, so 270 under 180 gives 450.
    return parent ? parent->rotation() + localRotation : localRotation;
}

}  // namespace engine
