#include "engine/Render/Sdl/AtlasPages.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Render/Sdl/SdlTexture.h"

namespace engine {

AtlasPages::~AtlasPages() { Reset(); }

void AtlasPages::Reset() {
    for (Page& page : mPages) SDL_DestroyTexture(page.texture);
    mPages.clear();
    mPlacedPixels = 0;
    mFull = false;
}

double AtlasPages::filled() const {
    const double pixels = static_cast<double>(mPages.size()) * kWidth * kHeight;
    return pixels > 0.0 ? static_cast<double>(mPlacedPixels) / pixels : 0.0;
}

std::optional<SDL_Point> AtlasPages::Room(Page& page, int w, int h) {
    std::vector<Run>& runs = page.skyline;
    // The lowest place whose top edge lies on the skyline, the leftmost of equals.
    std::size_t best = runs.size();
    int bestY = kHeight;
    for (std::size_t i = 0; i < runs.size() && runs[i].x + w <= kWidth; ++i) {
        int y = 0, covered = 0;
        for (std::size_t j = i; covered < w && j < runs.size(); ++j) {
            y = std::max(y, runs[j].y);
            covered += runs[j].width;
        }
        if (y + h <= kHeight && y < bestY) {
            best = i;
            bestY = y;
        }
    }
    if (best == runs.size()) return std::nullopt;
    const int x = runs[best].x;
    // The box's top becomes the skyline over its columns; the runs it
    // covers go, a run it covers in part keeps the rest.
    runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(best), Run{x, bestY + h, w});
    std::size_t next = best + 1;
    while (next < runs.size() && runs[next].x < x + w) {
        const int over = x + w - runs[next].x;
        if (over >= runs[next].width) {
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(next));
            continue;
        }
        runs[next].x += over;
        runs[next].width -= over;
        break;
    }
    // Neighbours at the same height are one run.
    for (std::size_t i = 0; i + 1 < runs.size();) {
        if (runs[i].y == runs[i + 1].y) {
            runs[i].width += runs[i + 1].width;
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
    return SDL_Point{x, bestY};
}

std::optional<Texture> AtlasPages::Place(const Image& image) {
    const int w = image.width + 2, h = image.height + 2;  // a transparent pixel around
    if (image.width <= 0 || image.height <= 0 || w > kWidth / 4 || h > kHeight / 2) return std::nullopt;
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
        SDL_Texture* texture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
        if (texture == nullptr) {
            Log::Warning("cannot make an atlas page: ", SDL_GetError());
            mFull = true;
            return std::nullopt;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // A new page is transparent throughout, the space around each
        // picture too: cleared a band at a time (a whole page's worth of
        // zeros would briefly double what the page costs).
        constexpr int kBand = 64;
        const std::vector<std::uint32_t> clear(static_cast<std::size_t>(kWidth) * kBand, 0u);
        for (int y = 0; y < kHeight; y += kBand) {
            const SDL_Rect band{0, y, kWidth, kBand};
            SDL_UpdateTexture(texture, &band, clear.data(), kWidth * 4);
        }
        mPages.push_back({texture, {Run{0, 0, kWidth}}});
        page = &mPages.back();
        at = Room(*page, w, h);
        if (!at) return std::nullopt;
    }
    mPlacedPixels += static_cast<std::size_t>(w) * h;
    const SDL_Rect area{at->x + 1, at->y + 1, image.width, image.height};
    if (SDL_UpdateTexture(page->texture, &area, image.pixels.data(), image.width * 4) != 0) {
        Log::Warning("cannot fill an atlas page: ", SDL_GetError());
        return std::nullopt;
    }
    return Texture::InPage(reinterpret_cast<NativeTexture*>(page->texture), area.x, area.y, image.width, image.height);
}

}  // namespace engine
