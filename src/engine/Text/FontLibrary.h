#pragma once
// The fonts the game draws with, found through fontconfig, and the choice of
// font per character. No installed font covers every language, so each
// label has a fallback chain: the "normal" chain starts with the face that
// suits the language (the Japanese, Korean, Simplified or Traditional
// Chinese face of Noto Sans CJK; DejaVu Sans for Latin and Cyrillic
// languages) and the Persian chain with DejaVu Sans, which has the Arabic
// presentation forms. A character no face covers is reported once, with
// its code point, and left out (never drawn as a box).

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/Text/TextStyle.h"

namespace engine {

struct FontFace {
    std::string family;  // as fontconfig names it
    std::string file;
    int index = 0;       // face inside a collection
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontLibrary& Get();

    // The current language of the normal font (set by the localization).
    void SetLanguage(TextLanguage language) { mLanguage = language; }
    TextLanguage language() const { return mLanguage; }

    // Faces in fallback order; faces fontconfig cannot find are left out.
    const std::vector<FontFace>& Chain(FontRole role, TextLanguage language);
    // The face's font at a pixel size, opened once; nullptr if it cannot open.
    TTF_Font* Open(const FontFace& face, int pixelSize);
    // The first face of the chain that has the character, or nullptr.
    const FontFace* FaceFor(char32_t codePoint, const std::vector<FontFace>& chain);
    // Horizontal advance of a glyph in pixels (cached).
    int Advance(TTF_Font* font, char32_t codePoint);

private:
    std::vector<FontFace> BuildChain(FontRole role, TextLanguage language);
    bool Covers(const FontFace& face, char32_t codePoint);

    TextLanguage mLanguage = TextLanguage::Default;
    std::map<std::pair<FontRole, TextLanguage>, std::vector<FontFace>> mChains;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> mFonts;
    std::map<std::pair<std::string, int>, std::unordered_map<char32_t, bool>> mCoverage;
    std::map<TTF_Font*, std::unordered_map<char32_t, int>> mAdvances;
    std::unordered_map<char32_t, bool> mReportedMissing;
    bool mInitialized = false;
};

}  // namespace engine
