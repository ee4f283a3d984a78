#pragma once
// The coverage of each glyph, drawn once per (font, size, character) by
// SDL_ttf and kept in memory: what text blocks are composed from.

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

struct GlyphBitmap {
    int width = 0;   // 0: nothing to draw (a space)
    int height = 0;  // the font's line height
    int offsetX = 0; // from the pen position to the bitmap's left edge
    std::vector<std::uint8_t> coverage;  // width x height, 0..255
};

class GlyphCache {
public:
    const GlyphBitmap& Get(TTF_Font* font, char32_t codePoint);
    std::size_t glyphCount() const { return mGlyphs.size(); }
    void Clear() { mGlyphs.clear(); }

private:
    static GlyphBitmap Render(TTF_Font* font, char32_t codePoint);
    std::map<std::pair<TTF_Font*, char32_t>, GlyphBitmap> mGlyphs;
};

}  // namespace engine
