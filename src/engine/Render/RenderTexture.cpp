/*
 * Keeps one texture for a picture and remakes it when the size asked or the SDL renderer no longer
 * matches. It is filled either by SDL drawing into the target or by copying a finished surface
 * over.
 */
#include "engine/Render/RenderTexture.h"

#include <SDL.h>

#include <cstdint>

#include "engine/Art/ArtCache.h"
#include "engine/Art/Image.h"
#include "engine/Core/Log.h"

namespace engine {

const Texture* RenderTexture::TargetFor(SDL_Renderer* renderer) {
    const bool sizeChanged = mTexture.valid() && (mTexture.width() != mSize.width || mTexture.height() != mSize.height);
    if (mTexture.valid() && mOwner == renderer && !sizeChanged) return &mTexture;
    // The old texture goes before the size check, so a size of zero leaves nothing to show.
    mTexture = Texture();
    mOwner = renderer;
    if (mSize.width <= 0 || mSize.height <= 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, mSize.width, mSize.height);
    if (texture == nullptr) {
        Log::Error("cannot make a render texture of ", mSize.width, "x", mSize.height, ": ", SDL_GetError());
        return nullptr;
    }
    // Blending lets transparent parts of the picture show what lies below.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    mTexture = Texture(texture, mSize.width, mSize.height);
    return &mTexture;
}

void RenderTexture::Show(SDL_Renderer* renderer, const SDL_Surface& drawn) {
    mTexture = MakeTexture(renderer, ImageOf(drawn));
    mOwner = renderer;
}

}  // namespace engine
