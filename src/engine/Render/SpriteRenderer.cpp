#include "engine/Render/SpriteRenderer.h"

#include <cmath>

#include "engine/Art/ArtCache.h"
#include "engine/Art/SvgLibrary.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {

// Pixel sizes are rounded up to a step so that a camera moving by a hair
// does not rasterize the picture again.
int QuantizedPixels(float pixels) {
    constexpr int kStep = 4;
    const int whole = static_cast<int>(std::ceil(pixels));
    return std::max(kStep, (whole + kStep - 1) / kStep * kStep);
}

}  // namespace

void SpriteRenderer::SetSprite(const std::string& artPath, float unitsPerWorldUnit) {
    sprite = artPath;
    const Vector2 natural = SvgLibrary::Get().NaturalSize(artPath);
    if (unitsPerWorldUnit > 0.0f) size = {natural.x / unitsPerWorldUnit, natural.y / unitsPerWorldUnit};
}

namespace {

// A tile's rectangle from its rounded edges, each found from its world
// position: the edge two neighbours share is the same world point, so it
// rounds to the same pixel for both (rounding the size on its own left a
// pixel between them at some positions).
ScreenRect TileRect(const CameraMapping& camera, Vector3 position, Vector2 world, float pivotX, float pivotY) {
    const Vector2 topLeft = camera.WorldToScreen({position.x - pivotX * world.x, position.y + (1.0f - pivotY) * world.y});
    const Vector2 bottomRight = camera.WorldToScreen({position.x + (1.0f - pivotX) * world.x, position.y - pivotY * world.y});
    const float x = std::round(topLeft.x), y = std::round(topLeft.y);
    return {x, y, std::max(1.0f, std::round(bottomRight.x) - x), std::max(1.0f, std::round(bottomRight.y) - y)};
}

}  // namespace

void SpriteRenderer::Draw(Renderer& renderer, const CameraMapping& camera) {
    if (color.a <= 0.0f) return;
    const Vector3 position = transform().position();
    const Vector2 scale = transform().lossyScale();
    const float ppu = camera.pixelsPerUnit();
    const float widthPx = size.x * std::abs(scale.x) * ppu;
    const float heightPx = size.y * std::abs(scale.y) * ppu;
    if (widthPx < 0.5f || heightPx < 0.5f) return;

    const Vector2 anchor = camera.WorldToScreen({position.x, position.y});
    const bool mirrorX = flipX != (scale.x < 0.0f);
    const bool mirrorY = flipY != (scale.y < 0.0f);
    // The pivot is measured on the picture as shown, so a mirrored picture
    // turns about the same point.
    const float pivotX = mirrorX ? 1.0f - pivot.x : pivot.x;
    const float pivotY = mirrorY ? 1.0f - pivot.y : pivot.y;
    const float angle = -transform().rotation();
    const PixelSize out = renderer.outputSize();
    const float reach = std::max(widthPx, heightPx);
    const float left = anchor.x - pivotX * widthPx, top = anchor.y - (1.0f - pivotY) * heightPx;
    if (left > out.width + reach || top > out.height + reach || left + widthPx < -reach || top + heightPx < -reach) {
        return;  // off screen
    }

    if (renderTexture) {
        const Camera* drawing = renderer.drawingCamera();
        if (drawing != nullptr && drawing->targetTexture == renderTexture) return;  // never draw a picture into itself
        const Texture* picture = renderTexture->texture();
        if (picture == nullptr) return;
        const ScreenRect dst{left, top, widthPx, heightPx};
        renderer.DrawTextureEx(*picture, dst, angle, {pivotX * widthPx, (1.0f - pivotY) * heightPx}, mirrorX, mirrorY,
                               color);
        return;
    }
    if (sprite.empty()) return;
    if (angle == 0.0f) {
        // Upright pictures are drawn pixel for pixel: the SVG at the exact
        // size, mirrored when drawn, on whole pixels. No scaling or flipping
        // happens per frame, which a software renderer pays dearly for.
        ScreenRect dst{std::round(left), std::round(top), std::max(1.0f, std::round(widthPx)),
                       std::max(1.0f, std::round(heightPx))};
        if (tiled) dst = TileRect(camera, position, {widthPx / ppu, heightPx / ppu}, pivotX, pivotY);
        const PixelSize pixels{static_cast<int>(dst.w), static_cast<int>(dst.h)};
        // A tint that holds still (a cloud's or a light pool's alpha) is
        // baked into the picture on the software renderer, where a tinted
        // copy costs five to ten times a plain one; one that changes (a
        // pulse, a fade) is applied as the picture is copied.
        const bool steady = color == mLastColor;
        mLastColor = color;
        if (steady && !mirrorY && !(color == Color{}) && !renderer.turnsInGeometry()) {
            renderer.DrawTextureEx(renderer.art().GetTinted(sprite, pixels, color, mirrorX), dst, 0.0, {}, false, false,
                                   Color{});
            return;
        }
        const Texture& picture = renderer.art().Get(sprite, pixels, mirrorX, mirrorY);
        renderer.DrawTextureEx(picture, dst, 0.0, {}, false, false, color);
        return;
    }
    const ScreenRect dst{left, top, widthPx, heightPx};
    const Texture& picture = renderer.art().Get(sprite, {QuantizedPixels(widthPx), QuantizedPixels(heightPx)});
    renderer.DrawTextureEx(picture, dst, angle, {pivotX * widthPx, (1.0f - pivotY) * heightPx}, mirrorX, mirrorY, color);
}

}  // namespace engine
