#pragma once
// Text services that need no renderer: the current language of the normal
// font, measuring a text, and the font files in use (the console's
// `fonts`).

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Text/FontLibrary.h"
#include "engine/Text/TextStyle.h"

namespace engine {

class TextSystem {
public:
    static void SetLanguage(TextLanguage language);
    static TextLanguage language();
    static Vector2 Measure(std::string_view text, const TextStyle& style, float wrapWidth = 0.0f);
    // The font files of a chain for the current language, in fallback order.
    static std::vector<std::string> FontFiles(FontRole role);
    // The same with family names and faces inside collections.
    static std::vector<FontFace> Faces(FontRole role);
};

}  // namespace engine
