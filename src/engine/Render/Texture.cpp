/*
 * Gives each SDL texture exactly one owner: moving hands the handle over and leaves null behind,
 * so the source's destructor destroys nothing.
 */
#include "engine/Render/Texture.h"

#include <SDL.h>

#include <utility>

namespace engine {

// Starting at height means no row is known to be opaque until SetOpaqueFrom says otherwise.
Texture::Texture(SDL_Texture* texture, int width, int height)
    : mTexture(texture), mWidth(width), mHeight(height), mOpaqueFrom(height) {}

Texture::~Texture() {
    if (mTexture != nullptr) SDL_DestroyTexture(mTexture);
}

Texture::Texture(Texture&& other) noexcept
    : mTexture(std::exchange(other.mTexture, nullptr)),
      mWidth(other.mWidth),
      mHeight(other.mHeight),
      mOpaqueFrom(other.mOpaqueFrom),
      mContent(other.mContent),
      mPixels(std::move(other.mPixels)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        // The handle held so far would leak if it were overwritten first.
        if (mTexture != nullptr) SDL_DestroyTexture(mTexture);
        mTexture = std::exchange(other.mTexture, nullptr);
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mOpaqueFrom = other.mOpaqueFrom;
        mContent = other.mContent;
        mPixels = std::move(other.mPixels);
    }
    return *this;
}

}  // namespace engine
