#pragma once
// Turns its object about its upright axis at 100 degrees a second: a flag
// swinging round its mast. The view is flat, so a turn about y shows as the
// picture narrowing to its pivot, flipping over and widening again (its
// width times the cosine of the angle); a turn about x does the same to its
// height, and z is the ordinary turn in the picture's plane. The angles
// start from the object's own on the first frame.

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace game {

class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100.0f;

    engine::Vector3 angle{};  // Euler angles in degrees

    void Start() override;
    void Update() override;

private:
    void Apply();

    engine::Vector2 mScale{1.0f, 1.0f};  // the object's scale before any turn
};

}  // namespace game
