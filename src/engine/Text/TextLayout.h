#pragma once
// Lays text out into lines of positioned glyphs: rich-text colours, the font
// of each character from the label's fallback chain, line breaks at "\n",
// word wrapping to a width (CJK text may break between any two characters),
// and, for right-to-left text, RtlFix per wrapped line. The result is in
// pixels relative to the block's top-left corner; drawing it is the
// TextRenderer's job, so layout works without any renderer (measuring).

#include <string_view>
#include <vector>

#include <SDL_ttf.h>

#include "engine/Core/Math.h"
#include "engine/Text/TextStyle.h"

namespace engine {

struct LaidGlyph {
    char32_t codePoint = 0;
    TTF_Font* font = nullptr;
    float x = 0.0f;  // pen position from the line's start
    Color color;
};

struct LaidLine {
    std::vector<LaidGlyph> glyphs;
    float width = 0.0f;
};

struct LaidText {
    std::vector<LaidLine> lines;
    float lineHeight = 0.0f;   // the primary font's line height
    float lineAdvance = 0.0f;  // baseline to baseline: lineHeight x lineSpacing
    float width = 0.0f;
    float height = 0.0f;
    // Top of line i, from the block's top.
    float LineTop(std::size_t i) const { return static_cast<float>(i) * lineAdvance; }
};

class TextLayout {
public:
    // wrapWidth is used when style.wrap and it is above zero.
    static LaidText Layout(std::string_view text, const TextStyle& style, float wrapWidth);
};

}  // namespace engine
