/*
 * Composes the nine cells of a panel into one texture once the same panel is asked for in two
 * successive frames. Find identifies it by the picture's address, the cell edges, the size and the
 * tint, and Compose does the scaling and tinting. The frame number that EndFrame advances serves
 * both the test for successive frames and the dropping of old entries, so without that call
 * nothing would be composed.
 */
#include "engine/Render/Sdl/PanelCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Art/ArtCache.h"
#include "engine/Art/Image.h"
#include "engine/Render/Sdl/SdlRenderBackend.h"

namespace engine {
namespace {

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 and so 128.
std::uint32_t Byte(float channel) { return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

// SDL's colour and alpha modulation: each channel times the tint's over 255.
void Modulate(Image& image, std::uint32_t tint) {
    if (tint == 0xFFFFFFFFu) return;
    const std::uint32_t a = tint >> 24, r = (tint >> 16) & 0xFF, g = (tint >> 8) & 0xFF, b = tint & 0xFF;
    // The division cuts the fraction: a channel of 200 under a tint of 128 gives 25600 / 255, so
    // 100. No product exceeds 255, so a channel cannot spill into its neighbour.
    for (std::uint32_t& pixel : image.pixels) {
        pixel = ((pixel >> 24) * a / 255) << 24 | (((pixel >> 16) & 0xFF) * r / 255) << 16 |
                (((pixel >> 8) & 0xFF) * g / 255) << 8 | (pixel & 0xFF) * b / 255;
    }
}

}  // namespace

std::size_t PanelCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>{}(key.source);
    // Multiplying after each xor makes the order of the parts count; keys that still collide are
    // told apart by their equality.
    auto mix = [&hash](std::uint64_t part) { hash = (hash ^ part) * 1099511628211ull; };
    for (int edge : key.edges) mix(static_cast<std::uint32_t>(edge));
    mix(static_cast<std::uint32_t>(key.width));
    mix(static_cast<std::uint32_t>(key.height));
    mix(key.tint);
    return hash;
}

const Texture* PanelCache::Find(const Texture& source, const Cells& cells, Color tint) {
    const std::shared_ptr<const BlitPicture>& pixels = source.sharedPixels();
    if (!pixels || cells.width <= 0 || cells.height <= 0) return nullptr;
    // The cell grid: three columns and rows, so their outer edges suffice.
    const PixelRect& first = cells.source[0];
    const PixelRect& last = cells.source[8];
    const PixelRect& firstTarget = cells.target[0];
    const PixelRect& lastTarget = cells.target[8];
    const Key key{pixels.get(),
                  {first.x + first.w, first.y + first.h, last.x, last.y, last.x + last.w, last.y + last.h,
                   firstTarget.w, firstTarget.h, lastTarget.x, lastTarget.y, lastTarget.x + lastTarget.w,
                   lastTarget.y + lastTarget.h},
                  cells.width,
                  cells.height,
                  Byte(tint.a) << 24 | Byte(tint.r) << 16 | Byte(tint.g) << 8 | Byte(tint.b)};
    // A new entry starts with lastAsked at -2, so even in frame 0 it does not pass for one asked
    // in the frame before (-1).
    Entry& entry = mEntries[key];
    // The key holds a bare address, which a new picture may reuse after the old one is freed; the
    // weak pointer shows that, and the outdated texture is dropped. A new entry passes here too,
    // to get its source.
    if (entry.source.lock() != pixels) entry = Entry{pixels, {}, entry.lastAsked};
    // Asked in frame 5 and again in frame 6, a panel is composed at that second request. Two
    // requests within frame 5 do not count as two frames.
    const bool askedBefore = entry.lastAsked == mFrame - 1;
    entry.lastAsked = mFrame;
    if (!entry.picture.valid() && askedBefore) entry.picture = Compose(*pixels, cells, key.tint);
    // Points into the map: good until EndFrame drops the entry or its source changes, so it is not
    // to be kept across frames.
    return entry.picture.valid() ? &entry.picture : nullptr;
}

Texture PanelCache::Compose(const BlitPicture& source, const Cells& cells, std::uint32_t tint) const {
    // SDL blits between surfaces as its software renderer does; the source
    // surface only borrows the picture's pixels.
    auto* sourcePixels = const_cast<std::uint32_t*>(source.pixels().data());
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(sourcePixels, source.width(), source.height(), 32,
                                                           source.width() * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormat(0, cells.width, cells.height, 32, SDL_PIXELFORMAT_ARGB8888);
    Texture made;
    if (from != nullptr && into != nullptr) {
        // Without blending, the source's alpha is copied along with its colours; the clear to 0
        // leaves whatever no cell covers transparent.
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_FillRect(into, nullptr, 0);
        for (std::size_t i = 0; i < cells.source.size(); ++i) {
            // Copies, because SDL writes the clipped rectangle back into dst. Cells without area,
            // as in a panel no wider than its corners, are skipped.
            SDL_Rect src = ToSdl(cells.source[i]), dst = ToSdl(cells.target[i]);
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_BlitScaled(from, &src, into, &dst);
        }
        Image image = ImageOf(*into);
        Modulate(image, tint);
        made = MakeTexture(mRenderer, image);
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(into);
    return made;
}

void PanelCache::EndFrame() {
    ++mFrame;
    // Sweeps every 30th frame, so an entry last asked for in frame 100 survives frame 210 and goes
    // in frame 240.
    if (mFrame % 30 != 0) return;
    std::erase_if(mEntries, [this](const auto& item) { return mFrame - item.second.lastAsked > kKeepFrames; });
}

std::size_t PanelCache::composed() const {
    return static_cast<std::size_t>(
        std::count_if(mEntries.begin(), mEntries.end(), [](const auto& item) { return item.second.picture.valid(); }));
}

}  // namespace engine
