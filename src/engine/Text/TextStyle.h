#pragma once
// How a piece of text is drawn: the values a text label carries. Used by
// Renderer::MeasureText / DrawText and by the text layout.

#include <cstdint>
#include <optional>

#include "engine/Core/Math.h"

namespace engine {

// Where the text block sits inside its box: the nine anchors.
enum class TextAnchor : std::int32_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The language family that decides the "normal" font face: the same CJK
// character is drawn differently by the Japanese, Korean and Chinese faces.
// Latin and Cyrillic languages (and Turkish, Vietnamese...) are Default.
enum class TextLanguage : std::int32_t {
    Default,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
};

// Which of the two font references a label uses: the language's normal font,
// or the Persian one.
enum class FontRole : std::int32_t { Normal, Persian };

struct TextStyle {
    float fontSize = 24.0f;            // pixels
    // The colour of text outside colour tags; its alpha also fades tagged runs.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAnchor anchor = TextAnchor::UpperLeft;
    // Distance between baselines as a multiple of the font's line height.
    float lineSpacing = 1.0f;
    // Break lines at word boundaries to fit the box width (MeasureText: wrapWidth).
    bool wrap = false;
    // Honour <color=#RRGGBBAA>...</color> tags; otherwise tags are plain text.
    bool richText = true;
    FontRole font = FontRole::Normal;
    // The language family for the normal font; unset: the current one
    // (TextSystem::SetLanguage).
    std::optional<TextLanguage> language;
    // The string is logical right-to-left text (Persian as typed): it is
    // wrapped first, then each line goes through RtlFix. Text that was already
    // fixed (visual order) must leave this false.
    bool rightToLeft = false;
};

}  // namespace engine
