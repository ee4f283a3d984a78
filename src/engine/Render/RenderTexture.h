#pragma once
// A picture a camera draws into (the water reflection), shown elsewhere by a
// SpriteRenderer. Its texture is made on the renderer at first use, at the
// size asked, and made again when the size changes: a target texture SDL
// draws into, or (software renderer) a picture drawn off-screen and handed
// over with Show, which also keeps its pixels for the engine's own copies.

#include <memory>

#include "engine/Render/RenderTypes.h"
#include "engine/Render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class RenderTexture {
public:
    explicit RenderTexture(PixelSize size) : mSize(size) {}

    PixelSize size() const { return mSize; }
    void SetSize(PixelSize size) { mSize = size; }
    // The target texture on that renderer; nullptr (with a diagnostic) when
    // the renderer cannot make one.
    const Texture* TargetFor(SDL_Renderer* renderer);
    // Shows the picture drawn off-screen, on that renderer.
    void Show(SDL_Renderer* renderer, const SDL_Surface& drawn);
    // The picture drawn last, or nullptr before the first draw.
    const Texture* texture() const { return mTexture.valid() ? &mTexture : nullptr; }

private:
    PixelSize mSize;
    SDL_Renderer* mOwner = nullptr;
    Texture mTexture;
};

}  // namespace engine
