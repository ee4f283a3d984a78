/*
 * Judges whether a stored text is written in its language's script by sorting its characters into
 * scripts and counting them. OwnScripts names the accepted scripts and, by being empty, also marks
 * the languages the rule does not cover, so callers ask HasOwnScript before Check. The count uses
 * the stored text, not the one prepared for display.
 */
#include "ScriptCheck.h"

#include <algorithm>
#include <vector>

#include "engine/Text/Utf8.h"

namespace tools {
namespace {

using game::Languages;

enum class Script { NotALetter, Latin, Cyrillic, Arabic, Han, Kana, Hangul, Other };

bool In(char32_t cp, char32_t first, char32_t last) { return cp >= first && cp <= last; }

// Includes accented, phonetic and fullwidth letters; 0xD7 and 0xF7 are left out because they are
// the multiplication and division signs.
bool IsLatinLetter(char32_t cp) {
    return In(cp, U'A', U'Z') || In(cp, U'a', U'z') || cp == 0xAA || cp == 0xBA ||
           (In(cp, 0xC0, 0x24F) && cp != 0xD7 && cp != 0xF7) || In(cp, 0x250, 0x2AF) || In(cp, 0x1E00, 0x1EFF) ||
           In(cp, 0xFF21, 0xFF3A) || In(cp, 0xFF41, 0xFF5A);
}

bool IsArabicLetter(char32_t cp) {
    // The block's digits and punctuation (، ؛ ؟ ٪ and the two digit sets) are not letters.
    if (In(cp, 0x660, 0x66D) || In(cp, 0x6F0, 0x6F9) || cp == 0x60C || cp == 0x61B || cp == 0x61F) return false;
    // The last two ranges are presentation forms; the final one stops at 0xFEFC, short of the
    // zero-width U+FEFF.
    return In(cp, 0x620, 0x6FF) || In(cp, 0xFB50, 0xFDFF) || In(cp, 0xFE70, 0xFEFC);
}

// The script of a letter; NotALetter for digits, punctuation, spaces, symbols.
Script ScriptOf(char32_t cp) {
    if (IsLatinLetter(cp)) return Script::Latin;
    if (In(cp, 0x400, 0x52F)) return Script::Cyrillic;
    if (IsArabicLetter(cp)) return Script::Arabic;
    if (In(cp, 0x3400, 0x4DBF) || In(cp, 0x4E00, 0x9FFF) || In(cp, 0xF900, 0xFAFF)) return Script::Han;
    if (In(cp, 0x3041, 0x30FF) || In(cp, 0x31F0, 0x31FF) || In(cp, 0xFF66, 0xFF9F)) return Script::Kana;
    if (In(cp, 0x1100, 0x11FF) || In(cp, 0x3131, 0x318E) || In(cp, 0xAC00, 0xD7A3)) return Script::Hangul;
    if (In(cp, 0x370, 0x3FF) || In(cp, 0x530, 0x5FF) || In(cp, 0x900, 0xDFF) || In(cp, 0xE00, 0xEFF)) {
        return Script::Other;  // Greek, Armenian, Hebrew, Indic, Thai, Lao: never any of our languages
    }
    // A script without a range above also ends here, so its letters are not counted at all.
    return Script::NotALetter;
}

// Japanese and Korean accept Han as well, so a text in either made only of Han characters counts
// as fully its own. A new language with its own script needs a case here, or the default exempts
// it.
std::vector<Script> OwnScripts(Languages language) {
    switch (language) {
        case Languages::Russian: return {Script::Cyrillic};
        case Languages::Japanese: return {Script::Kana, Script::Han};
        case Languages::ChineseSimplified:
        case Languages::ChineseTraditional: return {Script::Han};
        case Languages::Korean: return {Script::Hangul, Script::Han};
        case Languages::Persian: return {Script::Arabic};
        default: return {};
    }
}

struct LetterCount {
    int own = 0;
    int latin = 0;
    int other = 0;
    int total() const { return own + latin + other; }
};

LetterCount CountLetters(const std::string& text, const std::vector<Script>& own) {
    LetterCount count;
    for (const char32_t cp : engine::DecodeUtf8(text)) {
        const Script script = ScriptOf(cp);
        if (script == Script::NotALetter) continue;
        // The own scripts are tested first, so latin and other hold only foreign letters and no
        // letter is counted twice.
        if (std::find(own.begin(), own.end(), script) != own.end()) {
            ++count.own;
        } else if (script == Script::Latin) {
            ++count.latin;
        } else {
            ++count.other;
        }
    }
    return count;
}

}  // namespace

bool ScriptCheck::HasOwnScript(Languages language) { return !OwnScripts(language).empty(); }

void ScriptCheck::Check(const TextUnderCheck& text, Languages language, const std::string& english,
                        CheckReport& report) {
    const LetterCount letters = CountLetters(text.stored, OwnScripts(language));
    if (letters.total() == 0) return;  // "-", numbers, punctuation: the same everywhere
    // Tested before the proportions, so an exact copy gets the clearer message and one fault, not
    // two.
    if (text.stored == english) {
        // Fewer than half of the letters must be own to fail: 2 of 5 gives 4 < 5, a fault, while 3
        // of 6 gives 6 < 6 and passes. A short Latin name inside a longer text is therefore
        // accepted.
        report.TextFault(text.table.asset, text.language, text.key, "is the English text " + Quoted(english));
    } else if (letters.own * 2 < letters.total()) {
        // Names the larger foreign group; a tie is reported as Latin.
        const bool latin = letters.latin >= letters.other;
        report.TextFault(text.table.asset, text.language, text.key,
                         std::string("is mostly ") + (latin ? "Latin letters" : "letters of another script") + " (" +
                             std::to_string(latin ? letters.latin : letters.other) + " of " +
                             std::to_string(letters.total()) + " letters): " + Quoted(text.stored));
    }
}

}  // namespace tools
