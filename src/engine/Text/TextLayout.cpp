/*
 * Turns a string into lines of glyphs with pen positions, fonts and colours. Layout parses the
 * colour tags, splits the result at line breaks, wraps each paragraph while it is still in logical
 * order, reorders each finished line for right-to-left text, and only then assigns glyphs.
 * Wrapping has to come before reordering, because a reordered paragraph cut into lines would show
 * its end first. One LineBuilder serves both measuring and building, so the widths that decide the
 * breaks come from the same fonts and advances as the final lines.
 */
#include "engine/Text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Text/FontLibrary.h"
#include "engine/Text/RichText.h"
#include "engine/Text/RtlFix.h"

namespace engine {
namespace {

// Characters that shape text but have no picture of their own.
bool IsInvisibleFormat(char32_t cp) {
    // FontFor returns nullptr for these, so they take no width and are never looked up in the
    // fallback chain.
    return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) ||
           cp == 0xFEFF || cp == U'\r';
}

bool IsCjk(char32_t cp) {
    // Includes the ideographic space, kana, Hangul syllables and full-width forms, so a line may
    // break beside any of them. Code points above 0xFFFF fall outside and are grouped like the
    // letters of a word.
    return (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// One line's characters before glyphs are chosen.
struct Span {
    // The two members run in parallel, one colour per character; whatever adds or removes a
    // character must do the same to colors.
    std::u32string text;
    std::vector<Color> colors;
};

class LineBuilder {
public:
    // Keeps a reference to the chain, which must outlive the builder.
    LineBuilder(const std::vector<FontFace>& chain, int pixelSize) : mChain(chain), mSize(pixelSize) {}

    TTF_Font* FontFor(char32_t cp) {
        if (IsInvisibleFormat(cp)) return nullptr;
        const FontFace* face = FontLibrary::Get().FaceFor(cp, mChain);
        return face ? FontLibrary::Get().Open(*face, mSize) : nullptr;
    }

    float Advance(char32_t cp) {
        TTF_Font* font = FontFor(cp);
        return font ? static_cast<float>(FontLibrary::Get().Advance(font, cp)) : 0.0f;
    }

    LaidLine Build(const Span& span) {
        LaidLine line;
        float pen = 0.0f;
        for (std::size_t i = 0; i < span.text.size(); ++i) {
            const char32_t cp = span.text[i];
            TTF_Font* font = FontFor(cp);
            if (font == nullptr) continue;
            line.glyphs.push_back({cp, font, pen, span.colors[i]});
            pen += static_cast<float>(FontLibrary::Get().Advance(font, cp));
        }
        line.width = pen;
        return line;
    }

private:
    const std::vector<FontFace>& mChain;
    int mSize;
};

// The width a run of characters takes once drawn: right-to-left text is
// measured as it will be shown, since joined letter forms are narrower than
// the isolated ones of the logical text.
float DrawnWidth(std::u32string text, bool rightToLeft, LineBuilder& builder) {
    // text is a copy, so the caller's logical text keeps its order.
    if (rightToLeft) RtlFix::FixLine(text);
    float width = 0.0f;
    for (char32_t cp : text) width += builder.Advance(cp);
    return width;
}

// Greedy word wrap of one paragraph; spaces at a break are dropped.
std::vector<Span> Wrap(const Span& paragraph, float width, bool rightToLeft, LineBuilder& builder) {
    std::vector<Span> lines;
    Span current;
    auto breakLine = [&] {
        while (!current.text.empty() && current.text.back() == U' ') {
            current.text.pop_back();
            current.colors.pop_back();
        }
        lines.push_back(std::move(current));
        // A moved-from span has no guaranteed contents, so it is reset before the next line is
        // collected.
        current = {};
    };
    const std::u32string& text = paragraph.text;
    std::size_t i = 0;
    while (i < text.size()) {
        // The next piece: a run of spaces, one CJK character, or a word.
        std::size_t end = i + 1;
        if (text[i] == U' ') {
            while (end < text.size() && text[end] == U' ') ++end;
        } else if (!IsCjk(text[i])) {
            while (end < text.size() && text[end] != U' ' && !IsCjk(text[end])) ++end;
        }
        const bool isSpace = text[i] == U' ';
        // Spaces that open the paragraph are kept, since lines is still empty at that point.
        if (isSpace && current.text.empty() && !lines.empty()) {
            i = end;  // no leading spaces on a wrapped line
            continue;
        }
        // With 10 pixels per character and a width of 100, "hello wonderful" measures 150, so the
        // line breaks and "hello" is stored without its space. A 13-letter word is cut into 10
        // letters and 3. The line and the piece are measured together because joining letters can
        // change shape next to each other.
        const std::u32string piece = text.substr(i, end - i);
        // The spaces before the word stay on the line with it.
        if (!isSpace && !current.text.empty() && DrawnWidth(current.text + piece, rightToLeft, builder) > width) {
            breakLine();
        }
        // A word wider than the whole line is cut between characters.
        const bool tooWide = !isSpace && DrawnWidth(piece, rightToLeft, builder) > width;
        for (std::size_t k = i; k < end; ++k) {
            // The check for an empty line lets a character wider than the whole width stand alone,
            // instead of producing empty lines.
            if (tooWide && !current.text.empty() &&
                DrawnWidth(current.text + text[k], rightToLeft, builder) > width) {
                breakLine();
            }
            current.text.push_back(text[k]);
            current.colors.push_back(paragraph.colors[k]);
        }
        i = end;
    }
    // Runs for an empty paragraph too, so a blank line in the text keeps its height. Spaces at the
    // paragraph's end are not trimmed here and count towards the width.
    lines.push_back(std::move(current));
    return lines;
}

std::vector<Span> Paragraphs(const StyledText& styled) {
    // Starts with one paragraph, so "a\n" gives two, the second empty. The line breaks themselves
    // are dropped, as RtlFix::FixLine expects a line without any.
    std::vector<Span> paragraphs(1);
    for (std::size_t i = 0; i < styled.text.size(); ++i) {
        if (styled.text[i] == U'\n') {
            paragraphs.emplace_back();
            continue;
        }
        paragraphs.back().text.push_back(styled.text[i]);
        paragraphs.back().colors.push_back(styled.colors[i]);
    }
    return paragraphs;
}

}  // namespace

LaidText TextLayout::Layout(std::string_view text, const TextStyle& style, float wrapWidth) {
    FontLibrary& fonts = FontLibrary::Get();
    const TextLanguage language = style.language.value_or(fonts.language());
    const std::vector<FontFace>& chain = fonts.Chain(style.font, language);
    // Rounded to whole pixels and at least 1, so a tiny size still asks for a usable font.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    LineBuilder builder(chain, pixelSize);

    LaidText laid;
    TTF_Font* primary = chain.empty() ? nullptr : fonts.Open(chain.front(), pixelSize);
    // Without a font that opens, the pixel size stands in for the line height.
    laid.lineHeight = primary ? static_cast<float>(TTF_FontLineSkip(primary)) : static_cast<float>(pixelSize);
    laid.lineAdvance = laid.lineHeight * style.lineSpacing;

    const StyledText styled = RichText::Parse(text, style.color, style.richText);
    const bool wraps = style.wrap && wrapWidth > 0.0f;
    for (const Span& paragraph : Paragraphs(styled)) {
        std::vector<Span> lines = wraps ? Wrap(paragraph, wrapWidth, style.rightToLeft, builder) : std::vector<Span>{paragraph};
        for (Span& line : lines) {
            // The fixer may drop characters, so it is given the colours to keep both in step.
            if (style.rightToLeft) RtlFix::FixLine(line.text, &line.colors);
            laid.lines.push_back(builder.Build(line));
            laid.width = std::max(laid.width, laid.lines.back().width);
        }
    }
    const std::size_t count = laid.lines.size();
    // Spacing counts only between lines: three lines of height 20 with spacing 1.5 advance by 30
    // and take 20 + 2 x 30 = 80.
    laid.height = count == 0 ? 0.0f : laid.lineHeight + static_cast<float>(count - 1) * laid.lineAdvance;
    return laid;
}

}  // namespace engine
