/*
 * Decides, character by character, whether a displayed text can be drawn in the first face of the
 * font chain looked up at construction. HasFonts has to be asked first, because the per-character
 * path reads the front of that chain. Check then hands each character to FaultOf, which may try a
 * real layout for a zero-width character before it asks the font library.
 */
#include "GlyphCoverageCheck.h"

#include <set>

#include "engine/Text/RichText.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/Utf8.h"

namespace tools {
namespace {

// Tab (0x09) counts as a control character here; a line feed never gets this far because Check
// skips it.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// Characters that only steer shaping or direction; the layout may skip them.
bool IsZeroWidthFormat(char32_t cp) {
    return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) ||
           cp == 0xFEFF;
}

std::string FaceName(const engine::FontFace& face) {
    return face.family + " (" + face.file + " face " + std::to_string(face.index) + ")";
}

}  // namespace

GlyphCoverageCheck::GlyphCoverageCheck(engine::FontRole role, engine::TextLanguage language)
    : mRole(role), mLanguage(language), mChain(engine::FontLibrary::Get().Chain(role, language)) {}

bool GlyphCoverageCheck::HasFonts(std::string_view language, CheckReport& report) const {
    if (!mChain.empty()) return true;
    report.TableFault(language, "the game finds none of its fonts for this language; its characters were not checked");
    return false;
}

void GlyphCoverageCheck::Check(const TextUnderCheck& text, CheckReport& report) const {
    std::set<char32_t> reported;
    for (const char32_t cp : engine::DecodeUtf8(engine::RichText::StripTags(text.displayed))) {
        // Only faulty characters enter the set, so a missing character used five times in one text
        // gives one fault.
        if (cp == U'\n' || reported.contains(cp)) continue;
        const std::string fault = FaultOf(cp);
        if (fault.empty()) continue;
        reported.insert(cp);
        report.TextFault(text.table.asset, text.language, text.key, fault + ": " + Quoted(text.stored));
    }
}

std::string GlyphCoverageCheck::FaultOf(char32_t cp) const {
    if (IsControl(cp)) return "holds the control character " + CodePointName(cp);
    if (IsZeroWidthFormat(cp) && LayoutSkips(cp)) return {};
    const engine::FontFace* face = engine::FontLibrary::Get().FaceFor(cp, mChain);
    // Compares addresses, which works because mChain refers to the library's chain and is not a
    // copy.
    if (face == &mChain.front()) return {};
    std::string fault = "has " + CodePointName(cp) + ", which " + FaceName(mChain.front()) + " lacks";
    if (face == nullptr) return fault + "; no font of the game has it, so it is left out";
    return fault + "; it would be drawn with " + face->family + " instead";
}

// Lays the character out alone in the checked role and language; no line, or no glyph on the first
// one, means skipped.
bool GlyphCoverageCheck::LayoutSkips(char32_t cp) const {
    engine::TextStyle style;
    style.font = mRole;
    style.language = mLanguage;
    std::string single;
    engine::AppendUtf8(single, cp);
    const engine::LaidText laid = engine::TextLayout::Layout(single, style, 0.0f);
    return laid.lines.empty() || laid.lines.front().glyphs.empty();
}

}  // namespace tools
