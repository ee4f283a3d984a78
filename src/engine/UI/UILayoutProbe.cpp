#include "engine/UI/UILayoutProbe.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/Scene/GameObject.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIInspector.h"
#include "engine/UI/UIText.h"

namespace engine {

namespace {

// Wrapped lines may reach a little below their box before a reader sees it.
constexpr float kLineSlack = 0.25f;
constexpr float kPixelSlack = 1.0f;

// The element's rectangle in canvas units, cut by the viewports around it;
// nullopt when it is hidden, faded out or scrolled fully away.
std::optional<UIRect> SeenRect(const GameObject& object) {
    if (!object.activeInHierarchy() || UIGroup::EffectiveAlpha(object) <= 0.0f) return std::nullopt;
    const RectTransform* rect = FindRectTransform(object);
    if (rect == nullptr || rect->canvas() == nullptr) return std::nullopt;
    UIRect seen = rect->rect();
    for (const GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        const auto* clip = at->GetComponent<RectTransform>();
        if (clip != nullptr && clip->clipsChildren) seen = RectIntersect(seen, clip->rect());
    }
    if (RectIsEmpty(seen)) return std::nullopt;
    return seen;
}

std::string figure(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

bool Fits(const UIText& label, const UIRect& box, float pixels, float scale) {
    TextStyle style = label.style;
    style.fontSize = pixels;
    const float width = box.w * scale;
    const LaidText laid = TextLayout::Layout(label.text(), style, width);
    if (laid.width > width + kPixelSlack) return false;
    if (label.style.wrap && label.WidestWord(pixels) > width + kPixelSlack) return false;  // a word cut in two
    if (laid.lines.size() > 1 && laid.height > box.h * scale + kLineSlack * laid.lineAdvance) return false;
    return true;
}

void ProbeTexts(const GameObject& object, std::vector<UITextProbe>& texts) {
    if (!object.activeInHierarchy() || object.pendingDestroy()) return;
    if (const UIText* label = object.GetComponent<UIText>(); label && label->enabled() && label->color.a > 0.0f) {
        const std::string shown = label->displayedText();
        const std::optional<UIRect> seen = SeenRect(object);
        if (seen && shown.find_first_not_of(" \n") != std::string::npos) {
            // Sized by its whole rectangle, as it is painted.
            const UIRect whole = FindRectTransform(object)->rect();
            const float scale = FindRectTransform(object)->canvas()->scaleFactor();
            const float pixels = label->FittedFontSize({whole.w, whole.h}) * scale;
            texts.push_back({UIInspector::PathOf(object), shown, pixels, Fits(*label, whole, pixels, scale)});
        }
    }
    for (const GameObject* child : object.children()) ProbeTexts(*child, texts);
}

}  // namespace

std::vector<std::string> UILayoutSnapshot::Faults() const {
    std::vector<std::string> faults;
    for (const UITextProbe& text : texts) {
        if (text.pixels < Canvas::kMinTextPixels - 0.05f) {
            faults.push_back(text.path + ": \"" + text.text + "\" is drawn at " + figure(text.pixels) + " px");
        }
        if (!text.fits) faults.push_back(text.path + ": \"" + text.text + "\" does not fit its box");
    }
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    for (const UIControlProbe& control : controls) {
        const UIRect& at = control.screenRect;
        if (at.x < -kPixelSlack || at.y < -kPixelSlack || at.x + at.w > width + kPixelSlack ||
            at.y + at.h > height + kPixelSlack) {
            faults.push_back(control.path + ": the " + control.kind + " at (" + figure(at.x) + ", " + figure(at.y) +
                             ") " + figure(at.w) + " x " + figure(at.h) + " reaches past the screen");
        }
    }
    return faults;
}

UILayoutSnapshot UILayoutProbe::Measure(PixelSize screen) {
    const Canvas::DrawingSize drawing(screen);
    UILayoutSnapshot snapshot;
    snapshot.screen = screen;
    std::vector<Canvas*> canvases = Canvas::AllTopFirst();
    if (!canvases.empty()) snapshot.scale = canvases.front()->scaleFactor();
    std::reverse(canvases.begin(), canvases.end());
    for (const Canvas* canvas : canvases) ProbeTexts(canvas->gameObject(), snapshot.texts);
    for (const UIControlInfo& control : UIInspector::ListControls()) {
        if (control.kind == "Text" && control.text.find_first_not_of(" \n") == std::string::npos) continue;
        const std::optional<UIRect> seen = SeenRect(*control.object);
        if (!seen) continue;
        const float scale = FindRectTransform(*control.object)->canvas()->scaleFactor();
        snapshot.controls.push_back({control.path, control.kind, RectScale(*seen, scale)});
    }
    return snapshot;
}

}  // namespace engine
