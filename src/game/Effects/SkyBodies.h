#pragma once
// The sun and the moon on their arc. The day-night clock turns its sky
// object once per game day; this view reads that turn and puts the sun on
// a wide arc over the camera (an ellipse: the strip is wider than it is
// tall) with the moon opposite. The sun is a lit picture, warmed by the
// dawn and dusk light; the moon and both glows are unlit, and fade as they
// sink towards the hills so that they never shine over a roof.

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Effects/PartListRenderer.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class SkyBodies : public engine::Component, public PartSource {
public:
    engine::GameObject* turned = nullptr;  // the clock's sky object
    const engine::Camera* camera = nullptr;  // the one it follows; the main camera when unset
    PartListRenderer* lit = nullptr;       // the sun
    PartListRenderer* glow = nullptr;      // the moon and the glows
    float centreY = 1.6f;
    engine::Vector2 radius{9.5f, 5.0f};
    float sunAngle = 225.0f;  // degrees on the arc when the object has not turned yet
    float parallax = 0.05f;

    // Where the sun is for a turn of the sky object (degrees, counter-clockwise).
    engine::Vector2 SunAt(float turn, float cameraX) const;
    // Height over the arc's centre as a share of its radius: 1 at the top.
    float Elevation(engine::Vector2 at) const { return (at.y - centreY) / radius.y; }

protected:
    void FillParts(float elapsed) override;
};

}  // namespace game
