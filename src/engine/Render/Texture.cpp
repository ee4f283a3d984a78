#include "engine/Render/Texture.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

void Destroy(NativeTexture* texture) {
    if (texture != nullptr) SDL_DestroyTexture(reinterpret_cast<SDL_Texture*>(texture));
}

}  // namespace

Texture::Texture(NativeTexture* texture, int width, int height)
    : mTexture(texture), mWidth(width), mHeight(height), mOpaqueFrom(height) {}

Texture::~Texture() { Destroy(mTexture); }

Texture::Texture(Texture&& other) noexcept
    : mTexture(std::exchange(other.mTexture, nullptr)),
      mWidth(other.mWidth),
      mHeight(other.mHeight),
      mOpaqueFrom(other.mOpaqueFrom),
      mContent(other.mContent),
      mPixels(std::move(other.mPixels)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        Destroy(mTexture);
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
