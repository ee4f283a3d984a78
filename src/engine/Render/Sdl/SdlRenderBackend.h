#pragma once
// The backend that draws everything through SDL's renderer: the window's
// renderer when it is an accelerated one, and whatever renderer draws into
// a render target (screenshots, camera pictures on such a renderer). It
// owns the SDL renderer (and the off-screen surface a software renderer
// draws into) and answers the renderer's questions about its output:
// size, target, the surface the engine may reach itself.

#include <SDL.h>

#include <vector>

#include "engine/Render/RenderBackend.h"

namespace engine {

class RenderTexture;

class SdlRenderBackend final : public RenderBackend {
public:
    // Takes the renderer, and the surface it draws into (off-screen) or its
    // window, and destroys the renderer and the surface with itself.
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    SDL_Renderer* sdl() const { return mRenderer; }
    SDL_Window* window() const { return mWindow; }
    // The off-screen picture; nullptr for a window.
    SDL_Surface* surface() const { return mSurface; }
    // SDL's software renderer, which draws into a surface the engine reaches.
    bool software() const { return mSoftware; }
    const char* name() const;

    // ---- Output ---------------------------------------------------------
    PixelSize OutputSize() const;
    // The surface drawn into now when the engine may write its pixels (a
    // 32-bit surface of the software renderer, no render target), else
    // nullptr.
    SDL_Surface* ReachableSurface() const;
    SDL_Texture* target() const { return SDL_GetRenderTarget(mRenderer); }
    // Draws into target from now on (nullptr: the output); false with SDL's
    // error when it cannot.
    bool SetTarget(SDL_Texture* target);
    // The target texture of the camera's picture on this renderer, made
    // (again) when missing or of another size; nullptr with a diagnostic.
    const Texture* TargetFor(RenderTexture& picture);
    // Hands a picture drawn off-screen to the camera's picture.
    void Show(RenderTexture& picture, const SDL_Surface& drawn);
    void Present();
    // Shows only those places of the frame drawn (a software window, whose
    // picture keeps the rest); everything on other renderers.
    void Present(const std::vector<PixelRect>& areas);
    void SetVSync(bool on);
    // Counts the draw calls and texture switches from now on into stats
    // (nullptr: not counted).
    void CountInto(RenderStats* stats) { mStats = stats; }

    // ---- RenderBackend --------------------------------------------------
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
    // SDL lands its own queue when it must.
    void Flush() override {}

private:
    SDL_Renderer* mRenderer;
    SDL_Window* mWindow;
    SDL_Surface* mSurface;
    bool mSoftware = false;
    std::vector<SDL_Vertex> mVertices;  // the geometry's vertices as SDL takes them
    RenderStats* mStats = nullptr;
    const void* mLastTexture = nullptr;
    // One draw call, from texture (nullptr: none).
    void Count(const Texture* texture);
};

// SDL's rounding of a rectangle to whole pixels: the corner down, the far
// edges up.
PixelRect ToPixelRect(const ScreenRect& rect);
inline SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

}  // namespace engine
