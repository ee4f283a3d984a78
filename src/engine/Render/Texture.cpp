/*
 * Manages the lifetime of a native SDL texture: owned outright, borrowed from a shared page, or
 * created from stored pixels on first use. Destruction and moves follow the ownership flag, so a
 * page outlives the pictures cut from it. Each texture built with a size draws a fresh serial, and
 * the serial moves along with the picture.
 */
#include "engine/Render/Texture.h"

#include <SDL.h>

#include <atomic>
#include <utility>

namespace engine {
namespace {

void Destroy(NativeTexture* texture) {
    if (texture != nullptr) SDL_DestroyTexture(reinterpret_cast<SDL_Texture*>(texture));
}

// Counting starts at 1, which leaves 0 for default-made and moved-from textures. Relaxed order is
// enough because only uniqueness matters.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// Starting at height means that no row is taken as opaque until SetOpaqueFrom says so.
Texture::Texture(NativeTexture* texture, int width, int height)
    : mTexture(texture), mSerial(NextSerial()), mWidth(width), mHeight(height), mOpaqueFrom(height) {}

void Texture::MarkRedrawn() { mSerial = NextSerial(); }

Texture Texture::InPage(NativeTexture* page, int x, int y, int width, int height) {
    Texture texture(page, width, height);
    texture.mPageX = x, texture.mPageY = y;
    texture.mOwned = false;
    return texture;
}

Texture Texture::WhenDrawn(const void* renderer, std::shared_ptr<const BlitPicture> pixels) {
    // The size and the maker are read before the pixels are moved away below. Null pixels give a
    // 0x0 picture without a maker, which is not valid.
    Texture texture(nullptr, pixels ? pixels->width() : 0, pixels ? pixels->height() : 0);
    texture.mMaker = pixels ? renderer : nullptr;
    texture.mPixels = std::move(pixels);
    return texture;
}

void Texture::Realize() const {
    auto* renderer = static_cast<SDL_Renderer*>(const_cast<void*>(mMaker));
    if (renderer == nullptr || !mPixels) return;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, mWidth, mHeight);
    // On failure the native pointer stays null, so the next native() call tries again.
    if (texture == nullptr) return;
    // The last argument is the row length in bytes at four per pixel: 400 for a picture 100 wide.
    SDL_UpdateTexture(texture, nullptr, mPixels->pixels().data(), mWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    mTexture = reinterpret_cast<NativeTexture*>(texture);
}

Texture::~Texture() {
    if (mOwned) Destroy(mTexture);
}

// Both the native pointer and the maker are cleared in the source, so it becomes invalid and its
// destructor frees nothing.
Texture::Texture(Texture&& other) noexcept
    : mTexture(std::exchange(other.mTexture, nullptr)),
      mMaker(std::exchange(other.mMaker, nullptr)),
      mSerial(std::exchange(other.mSerial, 0)),
      mPageX(other.mPageX),
      mPageY(other.mPageY),
      mOwned(other.mOwned),
      mWidth(other.mWidth),
      mHeight(other.mHeight),
      mOpaqueFrom(other.mOpaqueFrom),
      mContent(other.mContent),
      mPixels(std::move(other.mPixels)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    // Without this check, assigning a texture to itself would destroy the one it is about to keep.
    if (this != &other) {
        if (mOwned) Destroy(mTexture);
        mTexture = std::exchange(other.mTexture, nullptr);
        mMaker = std::exchange(other.mMaker, nullptr);
        mSerial = std::exchange(other.mSerial, 0);
        mPageX = other.mPageX, mPageY = other.mPageY, mOwned = other.mOwned;
        mWidth = other.mWidth;
        mHeight = other.mHeight;
        mOpaqueFrom = other.mOpaqueFrom;
        mContent = other.mContent;
        mPixels = std::move(other.mPixels);
    }
    return *this;
}

}  // namespace engine
