/*
 * Reads a card strip's measures and colour entries from JSON and derives the height left for a
 * card.
 */
#include "game/UI/Village/CardStripTuning.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/UI/Theme.h"
#include "game/Core/JsonReader.h"
#include "game/World/WorldLayout.h"

namespace game {

void CardStripTuning::Read(JsonReader& file) {
    file.Object("strip", [&](JsonReader& strip) {
        strip.Float("height", height);
        strip.Float("padding", padding);
        strip.Float("spacing", spacing);
        strip.Float("sideMargin", sideMargin);
    });
}

float CardStripTuning::CardHeight() const {
    // Padding and focus outset each count twice, above and below: the defaults leave 300 - 28 =
    // 272 before the outset is taken off.
    return height - 2.0f * padding - 2.0f * engine::Theme::Get().metric("focusOutset");
}

void CardStripTuning::ReadColor(JsonReader& reader, const char* key, engine::Color& colour) {
    std::string text;
    reader.String(key, text);
    // An empty text is skipped without a warning.
    if (!text.empty() && !WorldLayout::ParseColor(text, colour)) {
        engine::Log::Warning(reader.place(), ".", key, " \"", text, "\" is not a colour");
    }
}

}  // namespace game
