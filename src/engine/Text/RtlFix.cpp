#include "engine/Text/RtlFix.h"

#include <fribidi.h>

#include "engine/Text/Utf8.h"

namespace engine {
namespace {

// The marks, embeddings and isolates that steer the ordering (a date kept
// left to right inside Persian text is wrapped in U+2066 ... U+2069).
bool IsDirectionMark(char32_t cp) {
    return cp == U'\u200E' || cp == U'\u200F' || (cp >= U'\u202A' && cp <= U'\u202E') ||
           (cp >= U'\u2066' && cp <= U'\u2069');
}

}  // namespace

void RtlFix::FixLine(std::u32string& line, std::vector<Color>* colors) {
    if (line.empty()) return;
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    std::vector<FriBidiChar> visual(line.size() + 1, 0);
    std::vector<FriBidiStrIndex> visualToLogical(line.size() + 1, 0);
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, visualToLogical.data(), nullptr) ==
        0) {
        return;  // FriBidi could not order the line; show it as it is
    }
    std::u32string fixed;
    std::vector<Color> fixedColors;
    fixed.reserve(line.size());
    for (FriBidiStrIndex v = 0; v < length; ++v) {
        const char32_t cp = visual[v];
        if (cp == U'\uFEFF') continue;  // the lam-alef ligature's filler
        if (IsDirectionMark(cp)) continue;  // it has done its work in the ordering; no font draws it
        fixed.push_back(cp);
        if (colors != nullptr) fixedColors.push_back((*colors)[visualToLogical[v]]);
    }
    line = std::move(fixed);
    if (colors != nullptr) *colors = std::move(fixedColors);
}

std::string RtlFix::Fix(std::string_view logicalUtf8) {
    const std::u32string text = DecodeUtf8(logicalUtf8);
    std::u32string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        std::u32string line = text.substr(start, end - start);
        FixLine(line);
        out += line;
        if (end == text.size()) break;
        out.push_back(U'\n');
        start = end + 1;
    }
    return EncodeUtf8(out);
}

}  // namespace engine
