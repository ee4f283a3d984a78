#pragma once
// Asks fontconfig for a font file by family name. Only an exact family
// match counts: fontconfig's nearest substitute would silently change how
// a language looks.

#include <optional>
#include <string>

#include "engine/Text/FontLibrary.h"

namespace engine {

class FontLocator {
public:
    static std::optional<FontFace> Find(const std::string& family, const std::string& style = "Regular");
};

}  // namespace engine
