#pragma once
// Where an object is: a position, a scale and a rotation about z, relative to
// its parent. World values compose the parent chain (scale, then rotation,
// then translation).

#include "engine/Core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : mOwner(owner) {}

    Vector3 localPosition;
    Vector2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;  // degrees about z, counter-clockwise

    Vector3 position() const;            // world position
    void SetPosition(const Vector3& world);
    Vector2 lossyScale() const;          // world scale
    float rotation() const;              // world rotation in degrees

    // Maps a point given relative to this transform into world space.
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    GameObject& gameObject() const { return mOwner; }

private:
    const Transform* ParentTransform() const;
    GameObject& mOwner;
};

}  // namespace engine
