#include "engine/Art/ArtCache.h"

#include <SDL.h>

#include "engine/Art/Image.h"
#include "engine/Art/SvgLibrary.h"
#include "engine/Core/Log.h"

namespace engine {

Texture MakeTexture(SDL_Renderer* renderer, const Image& image) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (texture == nullptr) {
        Log::Error("cannot make a ", image.width, "x", image.height, " texture: ", SDL_GetError());
        return {};
    }
    if (SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        Log::Error("cannot fill a texture: ", SDL_GetError());
        SDL_DestroyTexture(texture);
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return Texture(texture, image.width, image.height);
}

const Texture& ArtCache::placeholder() {
    if (!mPlaceholder.valid()) {
        Image checker{8, 8, {}};
        checker.pixels.resize(64);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) checker.pixels[y * 8 + x] = ((x / 2 + y / 2) % 2 == 0) ? 0xFFFF00FFu : 0xFF000000u;
        }
        mPlaceholder = MakeTexture(mRenderer, checker);
        if (mPlaceholder.valid()) SDL_SetTextureScaleMode(mPlaceholder.sdl(), SDL_ScaleModeNearest);
    }
    return mPlaceholder;
}

const Texture& ArtCache::Get(std::string_view artPath, PixelSize size, bool flipX, bool flipY) {
    Key key{std::string(artPath), size.width, size.height, (flipX ? 1 : 0) | (flipY ? 2 : 0)};
    auto found = mEntries.find(key);
    if (found == mEntries.end()) {
        Entry entry;
        if (std::optional<Image> image = SvgLibrary::Get().Rasterize(artPath, size.width, size.height, flipX, flipY)) {
            entry.texture = MakeTexture(mRenderer, *image);
        }
        entry.isPlaceholder = !entry.texture.valid();
        found = mEntries.emplace(std::move(key), std::move(entry)).first;
    }
    found->second.lastUsed = mFrame;
    return found->second.isPlaceholder ? placeholder() : found->second.texture;
}

void ArtCache::EndFrame() {
    ++mFrame;
    std::erase_if(mEntries, [this](const auto& item) { return mFrame - item.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
