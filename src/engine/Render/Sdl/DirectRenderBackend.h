#pragma once
// The software path: drawing into a 32-bit picture the engine reaches
// itself (the off-screen picture of headless runs and benchmarks, a
// software window's surface). Copies of art pictures, tinted and faded ones
// among them, opaque fills and stretched opaque pictures are the engine's
// own (BlitPicture, SDL's formulas bit for bit), held back in a
// DirectDrawQueue and landed together by the drawing threads; what they
// cannot do (turned or scaled copies with soft edges, geometry, text) goes
// to SDL's software renderer drawing into the same picture, after what is
// held back has landed; opaque triangles drawn unchanged frame after frame
// are drawn by it once and then copied (GeometryCache). The ambient light multiplies the pixels directly,
// in bands shared by the threads.

#include <SDL.h>

#include <optional>

#include "engine/Render/DirectDrawQueue.h"
#include "engine/Render/Sdl/GeometryCache.h"
#include "engine/Render/RenderBackend.h"

namespace engine {

class SdlRenderBackend;
class WorkerPool;

class DirectRenderBackend final : public RenderBackend {
public:
    // sdl: the software renderer drawing into the same pictures.
    DirectRenderBackend(SdlRenderBackend& sdl, WorkerPool& workers);

    // The picture drawn into from now on (SdlRenderBackend::ReachableSurface).
    void SetSurface(SDL_Surface* surface) { mSurface = surface; }
    std::size_t geometryPictures() const { return mGeometry.pictures(); }
    // Whether the caller draws alone, without the drawing threads
    // (DirectDrawQueue::SetAlone; the light's multiply too).
    void SetAlone(bool alone) { mQueue.SetAlone(alone); }
    // Counts the engine's own copies and fills into stats (nullptr: not counted).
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
    // What SDL has queued lands first, then the copies held back.
    void Flush() override;

private:
    using Blend = DirectDrawQueue::Blend;
    // Holds back a copy of the picture's own pixels; false when the texture
    // has none.
    bool CopyDirect(const Texture& texture, const PixelRect& src, int x, int y, Blend blend);
    // The picture and the clip rectangle, for the copies held back.
    BlitPicture::Target Target() const;

    SdlRenderBackend& mSdl;
    WorkerPool& mWorkers;
    SDL_Surface* mSurface = nullptr;
    std::optional<PixelRect> mClip;
    DirectDrawQueue mQueue;
    GeometryCache mGeometry;
    RenderStats* mStats = nullptr;
    void Count() {
        if (mStats != nullptr) ++mStats->engineCopies;
    }
};

}  // namespace engine
