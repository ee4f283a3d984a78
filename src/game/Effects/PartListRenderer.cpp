#include "game/Effects/PartListRenderer.h"

#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "game/Effects/GlowOcclusion.h"

namespace game {

bool IntoTexture(const engine::Renderer& renderer) {
    const engine::Camera* camera = renderer.drawingCamera();
    return camera != nullptr && static_cast<bool>(camera->targetTexture);
}

void PartListRenderer::Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) {
    if (!inMirror && IntoTexture(renderer)) return;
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
