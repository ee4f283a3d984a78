#pragma once
// Puts figures back in front of the glows behind them. The renderer draws
// every lit picture, darkens them all with the ambient light, then draws
// the unlit ones: so a lit window or the Hearthglow's flame would cover the
// villager standing before it. This renderable comes after the buildings'
// glows and before the light pools: it draws again, tinted by the ambient
// light as the multiply would have, each figure that overlaps a glow drawn
// this frame (baked in eighths of the light: a software renderer tints while
// copying at several times the cost of a plain copy). The light pools come
// after it and fall on the figures too.
//
// The figures and glows are noted while they are drawn (lit pass first,
// then the glows), in the frame state of the renderer drawing them, which
// forgets them when its frame ends; a picture drawn into a render texture
// (the water's mirror) is left as it is.

#include "engine/Render/Renderable.h"
#include "engine/Render/RenderTypes.h"

namespace game {

class PartListRenderer;

class GlowOcclusion : public engine::Renderable {
public:
    GlowOcclusion();

    // A glow fainter than this is not worth putting figures back over.
    static constexpr float kFaint = 0.15f;

    static void NoteGlow(engine::Renderer& renderer, const engine::ScreenRect& where);
    static void NoteFigure(engine::Renderer& renderer, PartListRenderer& figure);

    void Draw(engine::Renderer& renderer, const engine::CameraMapping& camera) override;

    // Pictures of figures drawn again in the last frame (tests, the benchmark).
    int redrawn() const { return mRedrawn; }

private:
    int mRedrawn = 0;
};

}  // namespace game
