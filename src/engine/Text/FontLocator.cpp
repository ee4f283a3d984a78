#include "engine/Text/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace engine {

std::optional<FontFace> FontLocator::Find(const std::string& family, const std::string& style) {
    if (FcInit() == FcFalse) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return std::nullopt;

    std::optional<FontFace> face;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        family == reinterpret_cast<const char*>(matchedFamily)) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        face = FontFace{family, reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return face;
}

}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig 2.14 loses a few bytes while it parses its configuration: a
// leak inside the library, reported by LeakSanitizer in every run that draws
// text. It is suppressed here, where fontconfig enters the program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif
