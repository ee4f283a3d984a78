/*
 * Measures one label in canvas units and draws it in screen pixels. Paint gets its font size from
 * FittedFontSize, which calls PreferredSize when shrinking is on; PreferredSize keeps its last
 * result in mMeasured. SetText asks the layout group on the direct parent, if there is one, to
 * place its children again.
 */
#include "engine/UI/UIText.h"

#include <algorithm>

#include "engine/Render/Renderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Text/RichText.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"

namespace engine {

namespace {
constexpr float kMinShrink = 0.5f;
}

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

float UIText::FittedFontSize(Vector2 box) const {
    if (!shrinkToFit || mText.empty()) return style.fontSize;
    const Vector2 needed = PreferredSize(style.wrap ? box.x : 0.0f);
    float fit = 1.0f;
    // Without wrapping, a text 160 wide in a box of 100 gets 0.625 of its size; one 300 wide would
    // need 0.33 and stops at 0.5, still overflowing.
    if (!style.wrap && needed.x > box.x && needed.x > 0.0f) fit = box.x / needed.x;
    if (needed.y > box.y && needed.y > 0.0f) fit = std::min(fit, box.y / needed.y);
    return style.fontSize * std::max(kMinShrink, fit);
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
