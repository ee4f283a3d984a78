/*
 * Turns a character into an 8-bit coverage bitmap on first request and answers later requests from
 * a map. Render has SDL_ttf draw the glyph in white and keeps just the alpha, so the colour is
 * left to whoever paints it. Empty results are stored too, so a space or a failed glyph is not
 * rendered again.
 */
#include "engine/Text/GlyphCache.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// The reference stays valid while other glyphs are added, since std::map does not move its
// elements, but not past Clear.
const GlyphBitmap& GlyphCache::Get(TTF_Font* font, char32_t codePoint) {
    const auto key = std::make_pair(font, codePoint);
    auto found = mGlyphs.find(key);
    if (found == mGlyphs.end()) found = mGlyphs.emplace(key, Render(font, codePoint)).first;
    return found->second;
}

GlyphBitmap GlyphCache::Render(TTF_Font* font, char32_t codePoint) {
    GlyphBitmap bitmap;
    int minX = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, nullptr, nullptr, nullptr, nullptr) != 0) {
        return bitmap;
    }
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return bitmap;  // an empty glyph, such as a space
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    // SDL_ttf shifts a glyph that reaches left of its pen position.
    bitmap.offsetX = std::min(0, minX);
    bitmap.coverage.resize(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Rows lie pitch bytes apart, which can exceed width x 4, so the step is in bytes.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) bitmap.coverage[static_cast<std::size_t>(y) * surface->w + x] = row[x] >> 24;
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace engine
