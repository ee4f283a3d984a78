/*
 * Passes requests for the current language and its font chain on to the shared FontLibrary, and
 * measures text by running TextLayout.
 */
#include "engine/Text/TextSystem.h"

#include "engine/Text/FontLibrary.h"
#include "engine/Text/TextLayout.h"

namespace engine {

// Affects styles that leave their language unset; a style with its own language keeps it.
void TextSystem::SetLanguage(TextLanguage language) { FontLibrary::Get().SetLanguage(language); }

TextLanguage TextSystem::language() { return FontLibrary::Get().language(); }

Vector2 TextSystem::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    // Runs the same layout that TextRenderer draws from, so both break lines alike.
    const LaidText laid = TextLayout::Layout(text, style, wrapWidth);
    return {laid.width, laid.height};
}

std::vector<FontFace> TextSystem::Faces(FontRole role) {
    FontLibrary& fonts = FontLibrary::Get();
    return fonts.Chain(role, fonts.language());
}

std::vector<std::string> TextSystem::FontFiles(FontRole role) {
    FontLibrary& fonts = FontLibrary::Get();
    std::vector<std::string> files;
    for (const FontFace& face : fonts.Chain(role, fonts.language())) {
        files.push_back(face.file);
    }
    return files;
}

}  // namespace engine
