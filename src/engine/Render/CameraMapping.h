#pragma once
// The orthographic projection of a side-view camera, as plain arithmetic.
// The camera shows 2 x orthographicSize world units from bottom to top at any
// aspect ratio: a wider screen (21:9 phone) sees more of the world to the
// left and right, never less from top to bottom, than a 4:3 tablet.
// World y grows upwards, screen y downwards.

#include "engine/Core/Math.h"
#include "engine/Render/RenderTypes.h"

namespace engine {

struct WorldRect {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

class CameraMapping {
public:
    CameraMapping(Vector2 center, float orthographicSize, PixelSize output);

    // Pixels per world unit (the same along both axes).
    float pixelsPerUnit() const { return mPixelsPerUnit; }
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    // The part of the world the camera sees.
    WorldRect visibleWorld() const;
    PixelSize output() const { return mOutput; }

private:
    Vector2 mCenter;
    float mOrthographicSize;
    PixelSize mOutput;
    float mPixelsPerUnit;
};

}  // namespace engine
