/*
 * Draws an image component in one of three ways: a filled rectangle when there is no art, a
 * nine-slice, or the whole picture. Paint chooses the way from the sprite and the sliced flag.
 * Both art paths first work out the size in pixels, then ask the renderer for a texture of that
 * size, so the art is not stretched from some other resolution.
 */
#include "engine/UI/UIImage.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/Renderer.h"
#include "engine/UI/UIGeometry.h"

namespace engine {

namespace {

// At least one pixel, so a tiny size never asks for an empty texture: 0.3 gives 1, 12.6 gives 13.
int Pixels(float value) { return std::max(1, static_cast<int>(std::lround(value))); }

}  // namespace

void UIImage::Paint(Renderer& renderer, const PaintContext& context) {
    const Color tint = TintedColor(context);
    if (tint.a <= 0.0f || RectIsEmpty(context.screenRect)) return;
    // The sprite of a control's state replaces the art alone; slicing, borders and scale stay the
    // image's own, so state sprites must suit the same borders.
    const std::string_view art = context.sprite.empty() ? std::string_view(sprite) : context.sprite;
    if (art.empty()) {
        renderer.FillRect(ToScreenRect(context.screenRect), tint);
    } else if (sliced) {
        PaintSliced(renderer, art, sliceBorder, sliceScale, context.screenRect, tint, context.scale);
    } else {
        PaintWhole(renderer, art, context, tint);
    }
}

void UIImage::PaintSliced(Renderer& renderer, std::string_view art, const NineSliceBorders& sliceBorder,
                          float sliceScale, const UIRect& screenRect, Color tint, float canvasScale) {
    // Rasterized so one SVG unit of the fixed edges is exactly as many pixels
    // as it is drawn with: the corners stay sharp at every screen size.
    const float pixelsPerUnit = canvasScale * sliceScale;
    const Vector2 natural = renderer.ArtNaturalSize(art);
    const Texture& texture =
        renderer.ArtTexture(art, {Pixels(natural.x * pixelsPerUnit), Pixels(natural.y * pixelsPerUnit)});
    // Measured on the texture received, as its size was rounded. With a canvas scale of 1.5 and a
    // slice scale of 0.5, art 64 units wide asks for 48 pixels, sx is 0.75 and a border of 16
    // units becomes 12 pixels.
    const float sx = static_cast<float>(texture.width()) / std::max(1.0f, natural.x);
    const float sy = static_cast<float>(texture.height()) / std::max(1.0f, natural.y);
    // Whole texture pixels: fractional source edges leave hairline seams.
    const NineSliceBorders borders{std::round(sliceBorder.left * sx), std::round(sliceBorder.top * sy),
                                   std::round(sliceBorder.right * sx), std::round(sliceBorder.bottom * sy)};
    // A rectangle smaller than its corners shrinks the corners with it.
    const float fit = std::min({1.0f, screenRect.w / std::max(1.0f, borders.left + borders.right),
                                screenRect.h / std::max(1.0f, borders.top + borders.bottom)});
    renderer.DrawNineSlice(texture, borders, ToScreenRect(screenRect), tint, fit);
}

void UIImage::PaintWhole(Renderer& renderer, std::string_view art, const PaintContext& context, Color tint) {
    UIRect target = context.screenRect;
    if (preserveAspect) {
        const Vector2 natural = renderer.ArtNaturalSize(art);
        // The smaller ratio makes both sides fit: art of 100 x 50 in a 200 x 200 target gets 2, is
        // drawn 200 x 100 and starts 50 pixels down.
        const float fit = std::min(target.w / std::max(1.0f, natural.x), target.h / std::max(1.0f, natural.y));
        const float w = natural.x * fit;
        const float h = natural.y * fit;
        target = {target.x + (target.w - w) * 0.5f, target.y + (target.h - h) * 0.5f, w, h};
    }
    const Texture& texture = renderer.ArtTexture(art, {Pixels(target.w), Pixels(target.h)});
    renderer.DrawTexture(texture, std::nullopt, ToScreenRect(target), tint);
}

}  // namespace engine
