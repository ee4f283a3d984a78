/*
 * Turns tagged UTF-8 into code points with a colour for each, in one pass from left to right.
 * Parse keeps a stack of open colours: ReadOpenTag recognises an opening tag and its colour is
 * pushed, a closing tag pops one, and other characters take the colour on top. StripTags runs the
 * same pass and encodes only the text.
 */
#include "engine/Text/RichText.h"

#include <optional>

#include "engine/Text/Utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kOpen = U"<color=#";
constexpr std::u32string_view kClose = U"</color>";

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

// Reads "<color=#RRGGBB[AA]>" at position i; answers the colour and the tag length.
std::optional<std::pair<Color, std::size_t>> ReadOpenTag(const std::u32string& text, std::size_t i) {
    if (text.compare(i, kOpen.size(), kOpen) != 0) return std::nullopt;
    std::size_t end = text.find(U'>', i + kOpen.size());
    if (end == std::u32string::npos) return std::nullopt;
    // For "<color=#FF8000>" at i = 0 the ">" is at 14, so digits is 14 - 8 = 6 and the tag length
    // returned below is 15.
    const std::size_t digits = end - (i + kOpen.size());
    if (digits != 6 && digits != 8) return std::nullopt;
    // Alpha starts at 255, so a six-digit tag, which fills only the first three bytes, is opaque.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t k = 0; k < digits / 2; ++k) {
        const int high = HexDigit(text[i + kOpen.size() + 2 * k]);
        const int low = HexDigit(text[i + kOpen.size() + 2 * k + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[k] = high * 16 + low;
    }
    const Color color = Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                                         static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
    return std::make_pair(color, end - i + 1);
}

}  // namespace

StyledText RichText::Parse(std::string_view utf8, Color base, bool honourTags) {
    const std::u32string text = DecodeUtf8(utf8);
    StyledText out;
    out.text.reserve(text.size());
    out.colors.reserve(text.size());
    std::vector<Color> open;
    std::size_t i = 0;
    while (i < text.size()) {
        if (honourTags && text[i] == U'<') {
            if (auto tag = ReadOpenTag(text, i)) {
                Color color = tag->first;
                // Only base fades the tag: an enclosing tag's alpha is not multiplied in, as the
                // inner colour replaces the outer one.
                color.a *= base.a;
                open.push_back(color);
                i += tag->second;
                continue;
            }
            if (text.compare(i, kClose.size(), kClose) == 0) {
                if (!open.empty()) open.pop_back();
                i += kClose.size();
                continue;
            }
        }
        // Text and colour are pushed together, which keeps both the same length for the layout.
        out.text.push_back(text[i]);
        out.colors.push_back(open.empty() ? base : open.back());
        ++i;
    }
    return out;
}

std::string RichText::StripTags(std::string_view utf8) { return EncodeUtf8(Parse(utf8, {}).text); }

}  // namespace engine
