#pragma once
// The right-to-left text fixer for Persian: logical text (as typed) to the
// visual string a left-to-right renderer draws correctly, with Arabic-script
// letters joined into their presentation forms and runs of digits and Latin
// kept in reading order. FriBidi does the work (fribidi_log2vis); its filler
// U+FEFF after a lam-alef ligature is removed, and so are the direction
// marks and isolates once they have ordered the line (a run wrapped in
// U+2066 ... U+2069 stays left to right, as a date must). Each line of a multi-line
// text is fixed on its own and the lines keep their order: wrap logical text
// first, then fix each line.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Math.h"

namespace engine {

class RtlFix {
public:
    static std::string Fix(std::string_view logicalUtf8);
    // Fixes one line (no line breaks) in place; colours, when given, follow
    // their characters.
    static void FixLine(std::u32string& line, std::vector<Color>* colors = nullptr);
};

}  // namespace engine
