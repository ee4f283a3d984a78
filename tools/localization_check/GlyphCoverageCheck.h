#pragma once
// Every character of a text, as the game hands it to a label (Persian after
// its preparation: joined presentation forms, visual order), must be in the
// face the game draws that language with: the first face of the language's
// font chain, asked through the game's own font library (SDL_ttf on the very
// file fontconfig gave the game). A character only a fallback face has would
// be drawn in a mismatched face, and one no face has is left out.
//
// Line breaks break lines, and the zero-width format characters (ZWNJ, ZWJ,
// direction marks, U+FEFF...) pass when the game's layout skips them. Other
// control characters have no place in a table.

#include <string>
#include <vector>

#include "CheckReport.h"
#include "FixedMarksCheck.h"
#include "engine/Text/FontLibrary.h"
#include "engine/Text/TextStyle.h"

namespace tools {

class GlyphCoverageCheck {
public:
    // role and language: how the game draws the current language.
    GlyphCoverageCheck(engine::FontRole role, engine::TextLanguage language);

    // False (reported) when the game finds no font at all for the language.
    bool HasFonts(std::string_view language, CheckReport& report) const;
    void Check(const TextUnderCheck& text, CheckReport& report) const;

private:
    // The fault of one character, or an empty text when the game draws it in
    // the language's own face (or skips it by design).
    std::string FaultOf(char32_t codePoint) const;
    bool LayoutSkips(char32_t codePoint) const;

    engine::FontRole mRole;
    engine::TextLanguage mLanguage;
    const std::vector<engine::FontFace>& mChain;
};

}  // namespace tools
