#pragma once
// The backend of an accelerated renderer (OpenGL, OpenGL ES, Direct3D,
// Metal through SDL): every picture is drawn as two triangles, turned in
// the geometry, tinted and faded by the vertices' colour, and the triangles
// of consecutive copies from the same texture with the same blending are
// handed to SDL together in one SDL_RenderGeometry call. With the art on a
// few shared pages (AtlasPages), the figures, buildings and trees of a frame
// take a handful of calls. Clears, clips and the ambient light land what is
// gathered first and go to SDL as they are.

#include <SDL.h>

#include <vector>

#include "engine/Render/RenderBackend.h"

namespace engine {

class SdlRenderBackend;

class AcceleratedRenderBackend final : public RenderBackend {
public:
    explicit AcceleratedRenderBackend(SdlRenderBackend& sdl);
    // Counts the calls into SDL and texture switches into stats (nullptr: none).
    void CountInto(RenderStats* stats) { mStats = stats; }

    void Clear(Color color) override;
    void FillRect(const ScreenRect& rect, Color color) override;
    void CopyTexture(const Texture& texture, const PixelRect& src, int x, int y, bool blend, float alpha) override;
    void DrawTexture(const Texture& texture, const std::optional<ScreenRect>& src, const ScreenRect& dst, Color tint,
                     bool blend) override;
    void DrawTextureEx(const Texture& texture, const ScreenRect& dst, double angle, Vector2 pivot, bool flipX, bool flipY,
                       Color tint, bool additive) override;
    void DrawGeometry(const std::vector<Vertex>& vertices, const Texture* texture) override;
    void SetClip(const PixelRect* clip) override;
    void Multiply(Color light) override;
    // Hands what is gathered to SDL.
    void Flush() override;

private:
    // The batch that takes the next triangles: the one gathering when it
    // draws from the same texture in the same way, else a new one.
    void Use(SDL_Texture* texture, SDL_BlendMode blend);
    // A picture's part (texture pixels) over the corners of dst, turned by
    // angle about pivot (from dst's corner), mirrored.
    void Quad(const Texture& texture, const ScreenRect& src, const ScreenRect& dst, double angle, Vector2 pivot,
              bool flipX, bool flipY, Color tint);
    void Count(bool switched);

    SdlRenderBackend& mSdl;
    SDL_Texture* mTexture = nullptr;
    SDL_BlendMode mBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> mVertices;
    SDL_Texture* mLastDrawn = nullptr;
    RenderStats* mStats = nullptr;
};

}  // namespace engine
