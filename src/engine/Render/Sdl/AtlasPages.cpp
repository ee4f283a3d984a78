#include "engine/Render/Sdl/AtlasPages.h"

#include "engine/Core/Log.h"
#include "engine/Render/Sdl/SdlTexture.h"

namespace engine {

AtlasPages::~AtlasPages() { Reset(); }

void AtlasPages::Reset() {
    for (Page& page : mPages) SDL_DestroyTexture(page.texture);
    mPages.clear();
    mFull = false;
}

std::optional<SDL_Point> AtlasPages::Room(Page& page, int w, int h) {
    for (Shelf& shelf : page.shelves) {
        // A shelf much taller than the picture would waste its height.
        if (h <= shelf.height && h * 2 >= shelf.height && shelf.used + w <= kSide) {
            const SDL_Point at{shelf.used, shelf.y};
            shelf.used += w;
            return at;
        }
    }
    if (page.top + h > kSide) return std::nullopt;
    page.shelves.push_back({page.top, h, w});
    const SDL_Point at{0, page.top};
    page.top += h;
    return at;
}

std::optional<Texture> AtlasPages::Place(const Image& image) {
    const int w = image.width + 2, h = image.height + 2;  // a transparent pixel around
    if (image.width <= 0 || image.height <= 0 || w > kSide / 4 || h > kSide / 4) return std::nullopt;
    std::optional<SDL_Point> at;
    Page* page = nullptr;
    for (Page& candidate : mPages) {
        if ((at = Room(candidate, w, h))) {
            page = &candidate;
            break;
        }
    }
    if (!at) {
        if (mPages.size() >= kMostPages) {
            mFull = true;
            return std::nullopt;
        }
        SDL_Texture* texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        if (texture == nullptr) {
            Log::Warning("cannot make an atlas page: ", SDL_GetError());
            mFull = true;
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // A new page is transparent throughout, the space around each picture too.
        std::vector<std::uint32_t> clear(static_cast<std::size_t>(kSide) * kSide, 0u);
        SDL_UpdateTexture(texture, nullptr, clear.data(), kSide * 4);
        mPages.push_back({texture, {}, 0});
        page = &mPages.back();
        at = Room(*page, w, h);
        if (!at) return std::nullopt;
    }
    const SDL_Rect area{at->x + 1, at->y + 1, image.width, image.height};
    if (SDL_UpdateTexture(page->texture, &area, image.pixels.data(), image.width * 4) != 0) {
        Log::Warning("cannot fill an atlas page: ", SDL_GetError());
        return std::nullopt;
    }
    return Texture::InPage(reinterpret_cast<NativeTexture*>(page->texture), area.x, area.y, image.width, image.height);
}

}  // namespace engine
