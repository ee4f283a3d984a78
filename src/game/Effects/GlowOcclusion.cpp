#include "game/Effects/GlowOcclusion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Render/CameraMapping.h"
#include "engine/Render/RenderFrameState.h"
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

// The glows and figures drawn on screen so far in the renderer's frame.
struct GlowNotes : engine::RenderFrameState {
    std::vector<engine::ScreenRect> glows;
    std::vector<PartListRenderer*> figures;
    void Clear() override {
        glows.clear();
        figures.clear();
    }
};

}  // namespace

GlowOcclusion::GlowOcclusion() {
    sortingLayerName = "Default";
    sortingOrder = 50;
    unlit = true;
}

void GlowOcclusion::NoteGlow(engine::Renderer& renderer, const engine::ScreenRect& where) {
    if (OnScreen(renderer)) renderer.frameState<GlowNotes>().glows.push_back(where);
}

void GlowOcclusion::NoteFigure(engine::Renderer& renderer, PartListRenderer& figure) {
    if (OnScreen(renderer)) renderer.frameState<GlowNotes>().figures.push_back(&figure);
}

void GlowOcclusion::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (!OnScreen(renderer)) return;
    mRedrawn = 0;
    // The figure is drawn again whole, in one tint: a figure half in the
    // exact light and half in the rounded one would show the seam. The tint
    // is baked into its pictures in eighths of the light, so that the night
    // makes new ones only every few seconds.
    engine::Color light = AmbientFor(renderer);
    auto eighths = [](float channel) { return std::round(channel * 8.0f) / 8.0f; };
    light = {eighths(light.r), eighths(light.g), eighths(light.b), 1.0f};
    GlowNotes& notes = renderer.frameState<GlowNotes>();
    for (PartListRenderer* figure : notes.figures) {
        const std::size_t count = std::min(figure->parts.size(), figure->drawn.size());
        bool covered = false;
        for (std::size_t i = 0; i < count && !covered; ++i) {
            const engine::ScreenRect& where = figure->drawn[i];
            covered = where.w > 0.0f && std::any_of(notes.glows.begin(), notes.glows.end(),
                                                     [&](const engine::ScreenRect& glow) { return Overlap(glow, where); });
        }
        if (!covered) continue;
        for (PartDraw part : figure->parts) {
            part.color = {part.color.r * light.r, part.color.g * light.g, part.color.b * light.b, part.color.a};
            part.bakeTint = true;
            PartPainter::Paint(renderer, camera, part);
            ++mRedrawn;
        }
    }
    notes.Clear();
}

}  // namespace game
