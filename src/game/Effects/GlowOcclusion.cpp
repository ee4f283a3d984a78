#include "game/Effects/GlowOcclusion.h"

#include <algorithm>

#include "engine/Render/Camera.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/Renderer.h"
#include "game/Effects/PartListRenderer.h"
#include "game/Effects/SkyGradient.h"

namespace game {
namespace {

bool OnScreen(const engine::Renderer& renderer) {
    const engine::Camera* camera = renderer.drawingCamera();
    return camera != nullptr && !camera->targetTexture;
}

bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

GlowOcclusion::GlowOcclusion() {
    sortingLayerName = "Default";
    sortingOrder = 50;
    unlit = true;
}

void GlowOcclusion::NoteGlow(const engine::Renderer& renderer, const engine::ScreenRect& where) {
    if (OnScreen(renderer)) sGlows.push_back(where);
}

void GlowOcclusion::NoteFigure(const engine::Renderer& renderer, PartListRenderer& figure) {
    if (OnScreen(renderer)) sFigures.push_back(&figure);
}

void GlowOcclusion::Forget() {
    sGlows.clear();
    sFigures.clear();
}

void GlowOcclusion::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (!OnScreen(renderer)) return;
    mRedrawn = 0;
    const engine::Color ambient = AmbientFor(renderer);
    // Only the pictures a glow fell on are drawn again, in the figure's own
    // order: those it did not touch are still as the lit pass left them.
    for (PartListRenderer* figure : sFigures) {
        const std::size_t count = std::min(figure->parts.size(), figure->drawn.size());
        for (std::size_t i = 0; i < count; ++i) {
            const engine::ScreenRect& where = figure->drawn[i];
            if (where.w <= 0.0f) continue;
            if (!std::any_of(sGlows.begin(), sGlows.end(), [&](const engine::ScreenRect& glow) { return Overlap(glow, where); })) {
                continue;
            }
            PartDraw part = figure->parts[i];
            part.color = {part.color.r * ambient.r, part.color.g * ambient.g, part.color.b * ambient.b, part.color.a};
            PartPainter::Paint(renderer, camera, part);
            ++mRedrawn;
        }
    }
    Forget();
}

}  // namespace game
