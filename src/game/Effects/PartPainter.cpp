#include "game/Effects/PartPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Art/ArtCache.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/Renderer.h"
#include "game/Effects/ArtManifest.h"

namespace game {

float PartPainter::RoundAngle(float degrees) {
    float rounded = std::round(degrees / kAngleStep) * kAngleStep;
    rounded = std::fmod(rounded, 360.0f);
    if (rounded > 180.0f) rounded -= 360.0f;
    if (rounded <= -180.0f) rounded += 360.0f;
    return rounded;
}

engine::ScreenRect PartPainter::Paint(engine::Renderer& renderer, const engine::CameraMapping& camera,
                                      const PartDraw& part) {
    if (part.color.a <= 0.004f || part.art.empty()) return {};
    const ArtInfo& info = ArtManifest::Get().Info(part.art);
    const float ppu = camera.pixelsPerUnit() * part.scale;
    const int width = std::max(1, static_cast<int>(std::lround(info.size.x * ppu)));
    const int height = std::max(1, static_cast<int>(std::lround(info.size.y * ppu)));
    if (info.size.x * ppu < 0.5f || info.size.y * ppu < 0.5f) return {};

    const engine::Vector2 anchor = camera.WorldToScreen(part.at);
    const engine::PixelSize out = renderer.outputSize();
    const float reach = static_cast<float>(std::max(width, height));
    if (anchor.x < -reach || anchor.y < -reach || anchor.x > out.width + reach || anchor.y > out.height + reach) return {};

    // The pivot in the picture as drawn (mirrored when facing right), in
    // pixels from its top-left corner.
    const float pivotX = (part.mirror ? 1.0f - info.pivot.x : info.pivot.x) * static_cast<float>(width);
    const float pivotY = (1.0f - info.pivot.y) * static_cast<float>(height);
    if (renderer.turnsInGeometry()) {
        // Turned and tinted as it is drawn: the upright picture, the pivot
        // at the anchor, the turn unrounded.
        const engine::Texture& upright = renderer.art().Get(part.art, {width, height}, part.mirror);
        const engine::ScreenRect dst{std::round(anchor.x - pivotX), std::round(anchor.y - pivotY),
                                     static_cast<float>(width), static_cast<float>(height)};
        renderer.DrawTextureEx(upright, dst, part.degrees, {pivotX, pivotY}, false, false, part.color, part.additive);
        return dst;
    }
    const float degrees = RoundAngle(part.degrees);
    const bool baked = part.bakeTint;
    const engine::Texture& texture =
        baked ? renderer.art().GetTurned(part.art, {width, height}, degrees, part.mirror, &part.color)
        : degrees == 0.0f ? renderer.art().Get(part.art, {width, height}, part.mirror)
                          : renderer.art().GetTurned(part.art, {width, height}, degrees, part.mirror);
    const engine::Color tint = baked ? engine::Color{} : part.color;
    // Where the pivot lies in the turned box: the box is centred on the
    // picture's centre, and the pivot turns with the picture about it.
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float dx = pivotX - static_cast<float>(width) * 0.5f, dy = pivotY - static_cast<float>(height) * 0.5f;
    const float boxPivotX = static_cast<float>(texture.width()) * 0.5f + dx * c - dy * s;
    const float boxPivotY = static_cast<float>(texture.height()) * 0.5f + dx * s + dy * c;
    const float left = std::round(anchor.x - boxPivotX), top = std::round(anchor.y - boxPivotY);
    if (part.additive) {
        const engine::ScreenRect dst{left, top, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
        renderer.DrawTextureEx(texture, dst, 0.0, {}, false, false, tint, true);
        return {dst.x, dst.y, dst.w, dst.h};
    }
    // Only the part of the picture that holds anything is copied: turned
    // boxes have empty corners, and glows are mostly empty around their lights.
    const engine::Texture::Area content = texture.content();
    const engine::ScreenRect source{static_cast<float>(content.x), static_cast<float>(content.y),
                                    static_cast<float>(content.w), static_cast<float>(content.h)};
    const engine::ScreenRect target{left + source.x, top + source.y, source.w, source.h};
    renderer.DrawTexture(texture, source, target, tint);
    return target;
}

}  // namespace game
