/*
 * Converts points between world units and output pixels with one scale, fixed at construction from
 * the output's height; the width only shifts the centre and widens the view.
 */
#include "engine/Render/CameraMapping.h"

namespace engine {

// A size of zero or less becomes 1, which keeps the divisor above zero. A height of 720 at size 5
// gives 720 / 10 = 72 pixels per unit.
CameraMapping::CameraMapping(Vector2 center, float orthographicSize, PixelSize output)
    : mCenter(center),
      mOrthographicSize(orthographicSize > 0.0f ? orthographicSize : 1.0f),
      mOutput(output),
      mPixelsPerUnit(static_cast<float>(output.height) / (2.0f * mOrthographicSize)) {}

Vector2 CameraMapping::WorldToScreen(Vector2 world) const {
    return {(world.x - mCenter.x) * mPixelsPerUnit + static_cast<float>(mOutput.width) * 0.5f,
            static_cast<float>(mOutput.height) * 0.5f - (world.y - mCenter.y) * mPixelsPerUnit};
}

// Undoes WorldToScreen, dividing by the scale, so the output's height must not be 0.
Vector2 CameraMapping::ScreenToWorld(Vector2 screen) const {
    return {(screen.x - static_cast<float>(mOutput.width) * 0.5f) / mPixelsPerUnit + mCenter.x,
            (static_cast<float>(mOutput.height) * 0.5f - screen.y) / mPixelsPerUnit + mCenter.y};
}

WorldRect CameraMapping::visibleWorld() const {
    const float halfWidth = static_cast<float>(mOutput.width) * 0.5f / mPixelsPerUnit;
    return {mCenter.x - halfWidth, mCenter.y - mOrthographicSize, mCenter.x + halfWidth, mCenter.y + mOrthographicSize};
}

}  // namespace engine
