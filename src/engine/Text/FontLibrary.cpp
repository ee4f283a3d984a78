/*
 * Chooses a font for each character and keeps what it learns. Chain gives the ordered faces for a
 * role and language, FaceFor walks them asking Covers, and Open supplies the actual font at a
 * pixel size, from which Advance reads widths. Each step caches its answers, failures included,
 * for the life of the library. The opened fonts belong to the library and are closed in its
 * destructor, so callers must not close them.
 */
#include "engine/Text/FontLibrary.h"

#include <iomanip>
#include <sstream>

#include "engine/Core/Log.h"
#include "engine/Text/FontLocator.h"

namespace engine {
namespace {

constexpr const char* kLatinFamily = "DejaVu Sans";

// Default still needs a face for East Asian characters, further down its chain, and shares the
// Japanese one.
const char* CjkFamily(TextLanguage language) {
    switch (language) {
        case TextLanguage::Korean: return "Noto Sans CJK KR";
        case TextLanguage::ChineseSimplified: return "Noto Sans CJK SC";
        case TextLanguage::ChineseTraditional: return "Noto Sans CJK TC";
        case TextLanguage::Japanese:
        case TextLanguage::Default: break;
    }
    return "Noto Sans CJK JP";
}

std::string CodePointName(char32_t cp) {
    std::ostringstream out;
    // Four digits is a minimum width: 0x41 becomes "U+0041", while 0x1F600 keeps its five digits.
    out << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << static_cast<unsigned>(cp);
    return out.str();
}

}  // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    if (!mInitialized) return;
    for (auto& [key, font] : mFonts) {
        // Null entries are remembered failures to open. Fonts have to be closed before TTF_Quit
        // shuts the renderer down.
        if (font != nullptr) TTF_CloseFont(font);
    }
    TTF_Quit();
}

FontLibrary& FontLibrary::Get() {
    static FontLibrary library;
    return library;
}

std::vector<FontFace> FontLibrary::BuildChain(FontRole role, TextLanguage language) {
    std::vector<const char*> families;
    // The order decides the look of characters both families have, such as Latin letters in a
    // Korean label. Any other role, or the Default language, starts with the Latin family.
    const bool cjkFirst = role == FontRole::Normal && language != TextLanguage::Default;
    if (cjkFirst) {
        families = {CjkFamily(language), kLatinFamily};
    } else {
        families = {kLatinFamily, CjkFamily(language)};
    }
    std::vector<FontFace> chain;
    for (const char* family : families) {
        if (std::optional<FontFace> face = FontLocator::Find(family)) {
            chain.push_back(*face);
        } else {
            Log::Warning("font '", family, "' is not installed; text that needs it will miss characters");
        }
    }
    return chain;
}

const std::vector<FontFace>& FontLibrary::Chain(FontRole role, TextLanguage language) {
    auto key = std::make_pair(role, language);
    auto found = mChains.find(key);
    // Inserting into a map does not move its elements, so references handed out earlier, and face
    // pointers into them, stay valid.
    if (found == mChains.end()) found = mChains.emplace(key, BuildChain(role, language)).first;
    return found->second;
}

TTF_Font* FontLibrary::Open(const FontFace& face, int pixelSize) {
    if (!mInitialized) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Log::Error("cannot start the font renderer: ", TTF_GetError());
            return nullptr;
        }
        // Set only after a successful start, so a later call tries again if the renderer could not
        // start.
        mInitialized = true;
    }
    const auto key = std::make_tuple(face.file, face.index, pixelSize);
    auto found = mFonts.find(key);
    if (found != mFonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (font == nullptr) Log::Error("cannot open font '", face.file, "' face ", face.index, ": ", TTF_GetError());
    // A null font is stored as well, so a file that cannot be opened is tried and reported once
    // per size.
    mFonts.emplace(key, font);
    return font;
}

bool FontLibrary::Covers(const FontFace& face, char32_t codePoint) {
    auto& known = mCoverage[{face.file, face.index}];
    auto found = known.find(codePoint);
    if (found != known.end()) return found->second;
    // Coverage does not depend on size: ask a small instance of the face.
    TTF_Font* probe = Open(face, 16);
    // A face that cannot be opened counts as lacking the character, and the search moves on to the
    // next face.
    const bool covered = probe != nullptr && TTF_GlyphIsProvided32(probe, static_cast<Uint32>(codePoint)) != 0;
    known.emplace(codePoint, covered);
    return covered;
}

const FontFace* FontLibrary::FaceFor(char32_t codePoint, const std::vector<FontFace>& chain) {
    for (const FontFace& face : chain) {
        if (Covers(face, codePoint)) return &face;
    }
    // emplace reports an insertion only the first time, which limits the warning to one per
    // character.
    if (mReportedMissing.emplace(codePoint, true).second) {
        Log::Warning("no font has the character ", CodePointName(codePoint), "; it is left out");
    }
    return nullptr;
}

int FontLibrary::Advance(TTF_Font* font, char32_t codePoint) {
    // The font pointer alone is key enough: Open returns a separate font for each face and size
    // and keeps it open.
    auto& cache = mAdvances[font];
    auto found = cache.find(codePoint);
    if (found != cache.end()) return found->second;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        // A glyph without metrics takes up no width, and that answer is cached too.
        advance = 0;
    }
    cache.emplace(codePoint, advance);
    return advance;
}

}  // namespace engine
