#include "game/Effects/PartListRenderer.h"

#include "game/Effects/GlowOcclusion.h"

namespace game {

void PartListRenderer::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (role == Role::Figure) drawn.clear();
    for (const PartDraw& part : parts) {
        const engine::ScreenRect where = PartPainter::Paint(renderer, camera, part);
        if (role == Role::Glow && where.w > 0.0f && part.color.a >= GlowOcclusion::kFaint) {
            GlowOcclusion::NoteGlow(renderer, where);
        }
        if (role == Role::Figure) drawn.push_back(where);
    }
    if (role == Role::Figure) GlowOcclusion::NoteFigure(renderer, *this);
}

}  // namespace game
