#pragma once
// A picture a camera draws into (the water reflection), shown elsewhere by a
// SpriteRenderer. The renderer makes its texture at first use, at the size
// asked, and again when the size changes: a target texture it draws into,
// or (software path) a picture drawn off-screen and handed over, which also
// keeps its pixels for the engine's own copies.

#include <memory>

#include "engine/Render/RenderTypes.h"
#include "engine/Render/Texture.h"

namespace engine {

class RenderTexture {
public:
    explicit RenderTexture(PixelSize size) : mSize(size) {}

    PixelSize size() const { return mSize; }
    void SetSize(PixelSize size) { mSize = size; }
    // The picture drawn last, or nullptr before the first draw.
    const Texture* texture() const { return mTexture.valid() ? &mTexture : nullptr; }

    // For the renderer: keeps the texture it made for this picture, with
    // the one it belongs to (a renderer's own token), and finds it again.
    void Keep(Texture texture, const void* owner) {
        mTexture = std::move(texture);
        mOwner = owner;
    }
    const Texture* KeptFor(const void* owner) const { return mOwner == owner ? texture() : nullptr; }
    // The target texture was drawn into again: frames that show it change.
    void MarkRedrawn() { mTexture.MarkRedrawn(); }

private:
    PixelSize mSize;
    const void* mOwner = nullptr;
    Texture mTexture;
};

}  // namespace engine
