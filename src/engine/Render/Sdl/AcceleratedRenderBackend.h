#pragma once
// The backend of an accelerated renderer (OpenGL, OpenGL ES, Direct3D,
// Metal through SDL): every picture is drawn as two triangles, turned in
// the geometry, tinted and faded by the vertices' colour, and the triangles
// of consecutive copies from the same texture with the same blending are
// handed to SDL together in one SDL_RenderGeometry call. With the art on a
// few shared pages (AtlasPages), the figures, buildings and trees of a frame
// take a handful of calls. Clears and clips land what is gathered first and
// go to SDL as they are.
//
// The ambient light costs no pass of its own: the lit pictures are darkened
// by their vertices' colour as they are drawn (no darkened copies of art),
// and the unlit ones drawn over them (glows, light pools, lit windows) are
// gathered in a light map, a render target of the output's size that holds
// their light and how much of the world each pixel lets through, laid over
// the world in one call. The picture is the one of darkening everything and
// drawing the unlit over it, within the rounding of the light map's bytes.

#include <SDL.h>

#include <vector>

#include "engine/Render/RenderBackend.h"

namespace engine {

class SdlRenderBackend;

class AcceleratedRenderBackend final : public RenderBackend {
public:
    explicit AcceleratedRenderBackend(SdlRenderBackend& sdl);
    ~AcceleratedRenderBackend() override;
    AcceleratedRenderBackend(const AcceleratedRenderBackend&) = delete;
    AcceleratedRenderBackend& operator=(const AcceleratedRenderBackend&) = delete;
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
    // Until Multiply, colours are multiplied by light.
    void BeginLit(Color light) override;
    // What follows goes into the light map (drawn over the world as
    // Multiply would have darkened it, when no light map can be made).
    void Multiply(Color light) override;
    // The light map over the world.
    void EndUnlit() override;
    // Hands what is gathered to SDL.
    void Flush() override;
    // The light map's texture while one is kept (tests), else nullptr.
    SDL_Texture* lightMap() const { return mLightMap; }

private:
    // The batch that takes the next triangles: the one gathering when it
    // draws from the same texture in the same way, else a new one.
    void Use(SDL_Texture* texture, SDL_BlendMode blend);
    // A picture's part (texture pixels) over the corners of dst, turned by
    // angle about pivot (from dst's corner), mirrored.
    void Quad(const Texture& texture, const ScreenRect& src, const ScreenRect& dst, double angle, Vector2 pivot,
              bool flipX, bool flipY, Color tint);
    void Count(bool switched);
    // A colour as the vertices carry it: lit, in bytes.
    SDL_Color Lit(Color color) const;
    // The light map of the output's size, cleared, drawn into; false when
    // none can be made.
    bool OpenLightMap();
    void ApplyClip();

    SdlRenderBackend& mSdl;
    SDL_Texture* mTexture = nullptr;
    SDL_BlendMode mBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> mVertices;
    SDL_Texture* mLastDrawn = nullptr;
    RenderStats* mStats = nullptr;
    Color mLight;                          // of the lit pictures being drawn
    SDL_Texture* mLightMap = nullptr;
    SDL_Texture* mUnderLightMap = nullptr;  // the target the light map goes over
    bool mInLightMap = false;
    bool mClipped = false;                 // the clip asked for last
    PixelRect mClip;
};

}  // namespace engine
