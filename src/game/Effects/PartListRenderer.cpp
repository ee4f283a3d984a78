/*
 * Draws lists of pictures and makes sure that the view behind them has filled them first. Several
 * lists can share one source: the first to be drawn in a frame triggers the fill and the others
 * reuse it. While painting, a list may also hand its screen rectangles to GlowOcclusion.
 */
#include "game/Effects/PartListRenderer.h"

#include "engine/Core/Time.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "game/Effects/GlowOcclusion.h"

namespace game {

bool IntoTexture(const engine::Renderer& renderer) {
    const engine::Camera* camera = renderer.drawingCamera();
    return camera != nullptr && static_cast<bool>(camera->targetTexture);
}

void PartSource::Refresh() {
    const std::int64_t frame = engine::Time::frameCount();
    if (frame == mFilledFrame) return;
    const double now = engine::Time::time();
    // Frames in which nothing was drawn still count: filled at 10.0 and next drawn at 10.5, the
    // view gets 0.5 seconds.
    const float elapsed = mFilledFrame < 0 ? engine::Time::deltaTime() : static_cast<float>(now - mFilledAt);
    mFilledFrame = frame;
    mFilledAt = now;
    FillParts(elapsed);
}

void PartListRenderer::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (source != nullptr) source->Refresh();
    if (!inMirror && IntoTexture(renderer)) return;
    if (role == Role::Figure) drawn.clear();
    for (const PartDraw& part : parts) {
        // Paint answers an empty rectangle for a skipped part. It is still recorded for a figure,
        // so drawn[i] keeps matching parts[i].
        const engine::ScreenRect where = PartPainter::Paint(renderer, camera, part);
        if (role == Role::Glow && where.w > 0.0f && part.color.a >= GlowOcclusion::kFaint) {
            GlowOcclusion::NoteGlow(renderer, where);
        }
        if (role == Role::Figure) drawn.push_back(where);
    }
    // Must follow the loop, when drawn is complete for this picture.
    if (role == Role::Figure) GlowOcclusion::NoteFigure(renderer, *this);
}

FigureLayers AddFigureLayers(engine::GameObject& actor, int sortingOrder, PartSource& source) {
    FigureLayers layers;
    layers.lit = &actor.AddComponent<PartListRenderer>();
    layers.lit->role = PartListRenderer::Role::Figure;
    layers.glow = &actor.AddComponent<PartListRenderer>();
    layers.glow->unlit = true;
    for (PartListRenderer* list : {layers.lit, layers.glow}) {
        list->sortingLayerName = "Characters";
        list->sortingOrder = sortingOrder;
        list->source = &source;
    }
    return layers;
}

}  // namespace game
