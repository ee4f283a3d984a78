#include "engine/UI/UIText.h"

#include <algorithm>

#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/RichText.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/Utf8.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"

namespace engine {

namespace {
constexpr float kMinShrink = 0.5f;
// Font sizes are whole pixels: a size shrunk by the share of the room may
// still be a little too wide, and is measured again (at most this often).
constexpr int kRefits = 3;

// Scripts written without spaces, which wrap between any two characters.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// The width of the text's widest word in pixels, drawn at that size.
float WidestWordOf(const std::string& shown, const TextStyle& style, float pixelSize) {
    TextStyle pixels = style;
    pixels.fontSize = pixelSize;
    pixels.wrap = false;
    pixels.richText = false;
    float widest = 0.0f;
    std::u32string word;
    const auto measure = [&] {
        if (!word.empty()) widest = std::max(widest, TextLayout::Layout(EncodeUtf8(word), pixels, 0.0f).width);
        word.clear();
    };
    for (const char32_t cp : DecodeUtf8(shown)) {
        if (cp == U' ' || cp == U'\n' || BreaksAnywhere(cp)) {
            measure();
            continue;
        }
        word.push_back(cp);
    }
    measure();
    return widest;
}
}  // namespace

UIText::UIText() { raycastTarget = false; }

UIText::UIText(std::string text) : mText(std::move(text)) { raycastTarget = false; }

void UIText::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    if (GameObject* parent = gameObject().parent()) {
        if (auto* layout = parent->GetComponent<LayoutGroup>()) layout->MarkForRebuild();
    }
}

std::string UIText::displayedText() const { return style.richText ? RichText::StripTags(mText) : mText; }

Vector2 UIText::PreferredSize(float wrapWidth) const {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    auto& m = mMeasured;
    // Whatever changes the laid-out extent must be compared here and stored below, or a stale size
    // comes back. The starting font size of -1 makes the first call measure even an empty string.
    if (m.text == mText && m.fontSize == style.fontSize && m.scale == scale && m.wrapWidth == wrapWidth &&
        m.wrap == style.wrap && m.richText == style.richText && m.font == style.font &&
        m.lineSpacing == style.lineSpacing) {
        return m.size;
    }
    // Measured at the pixel size it is drawn at: glyph advances do not scale
    // exactly with the font size.
    TextStyle pixels = style;
    pixels.fontSize = style.fontSize * scale;
    const LaidText laid = TextLayout::Layout(mText, pixels, wrapWidth * scale);
    m = {mText, style.fontSize, scale, wrapWidth, style.wrap, style.richText, style.font, style.lineSpacing,
         Vector2{laid.width / scale, laid.height / scale}};
    return m.size;
}

float UIText::WidestWord(float pixelSize) const { return WidestWordOf(displayedText(), style, pixelSize); }

float UIText::FittedFontSize(Vector2 box) const {
    if (!shrinkToFit || mText.empty()) return style.fontSize;
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    const Canvas* canvas = rect ? rect->canvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    auto& f = mFitted;
    if (f.text == mText && f.fontSize == style.fontSize && f.scale == scale && f.box == box && f.wrap == style.wrap &&
        f.richText == style.richText && f.font == style.font && f.lineSpacing == style.lineSpacing) {
        return f.size;
    }
    const Vector2 needed = PreferredSize(style.wrap ? box.x : 0.0f);
    float fit = 1.0f;
    if (!style.wrap && needed.x > box.x && needed.x > 0.0f) fit = box.x / needed.x;
    if (needed.y > box.y && needed.y > 0.0f) fit = std::min(fit, box.y / needed.y);
    if (style.wrap && box.x > 0.0f) {
        // A wrapped label shrinks rather than cut its longest word in two.
        const float widest = WidestWord(style.fontSize * scale) / scale;
        if (widest > box.x) {
            fit = std::min(fit, box.x / widest);
            // Measured again at the smaller size, as a line is below.
            for (int tries = 0; tries < kRefits; ++tries) {
                const float again = WidestWord(style.fontSize * fit * scale);
                if (again <= box.x * scale) break;
                fit *= box.x * scale / again;
            }
        }
    }
    if (!style.wrap && fit < 1.0f) {
        // Glyphs do not narrow exactly with the size: measured again at the
        // smaller size, a line still too wide shrinks by what it lacks.
        TextStyle pixels = style;
        for (int tries = 0; tries < kRefits; ++tries) {
            pixels.fontSize = style.fontSize * fit * scale;
            const float width = TextLayout::Layout(mText, pixels, 0.0f).width;
            if (width <= box.x * scale || width <= 0.0f) break;
            fit *= box.x * scale / width;
        }
    }
    // Legible first: below the screen's smallest text the layout must make
    // room (wrap, re-flow) instead.
    const float legible = std::min(style.fontSize, Canvas::kMinTextPixels / std::max(scale, 1e-3f));
    const float size = std::max({style.fontSize * fit, style.fontSize * kMinShrink, legible});
    f = {mText, style.fontSize, scale, box, style.wrap, style.richText, style.font, style.lineSpacing, size};
    return size;
}

void UIText::Paint(Renderer& renderer, const PaintContext& context) {
    const Color tint = TintedColor(context);
    if (tint.a <= 0.0f || mText.empty()) return;
    TextStyle pixels = style;
    const Vector2 box{context.screenRect.w / context.scale, context.screenRect.h / context.scale};
    pixels.fontSize = FittedFontSize(box) * context.scale;
    pixels.color = tint;
    renderer.DrawText(mText, pixels, ToScreenRect(context.screenRect));
}

}  // namespace engine
