/*
 * Measures the laid-out interface and turns the measurements into readable complaints. Measure
 * lays the canvases out for the requested screen, then sends a Walk through each, bottom canvas
 * first. The Walk records every shown label and marks earlier labels that a later label or solid
 * picture overlaps, so the visiting order has to match the drawing order. Controls are measured
 * afterwards from the UIInspector list, and Faults reads nothing but the finished snapshot. Layout
 * rectangles are in canvas units and are multiplied by the canvas scale before being compared with
 * pixels.
 */
#include "engine/UI/UILayoutProbe.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/Scene/GameObject.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIInspector.h"
#include "engine/UI/UIText.h"

namespace engine {

namespace {

// Wrapped lines may reach a little below their box before a reader sees it.
constexpr float kLineSlack = 0.25f;
// Screen pixels by which a width or a screen edge may be exceeded before it counts as a fault.
constexpr float kPixelSlack = 1.0f;
// A picture at least this opaque hides the letters under it.
constexpr float kSolid = 0.5f;

// The element's rectangle in canvas units, cut by the viewports around it;
// nullopt when it is hidden, faded out or scrolled fully away.
std::optional<UIRect> SeenRect(const GameObject& object) {
    if (!object.activeInHierarchy() || UIGroup::EffectiveAlpha(object) <= 0.0f) return std::nullopt;
    const RectTransform* rect = FindRectTransform(object);
    if (rect == nullptr || rect->canvas() == nullptr) return std::nullopt;
    UIRect seen = rect->rect();
    // Starts at the parent because clipsChildren cuts what lies below an element, not the element
    // itself. Nested viewports each cut further.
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

// Takes the box in canvas units but the font size in screen pixels, so the box is scaled first.
// Height is tested for two or more lines only; a single line passes however low its box is. With a
// line advance of 20 px, a 40 px high box accepts a block up to 45 px.
bool Fits(const UIText& label, const UIRect& box, float pixels, float scale) {
    TextStyle style = label.style;
    style.fontSize = pixels;
    const float width = box.w * scale;
    const LaidText laid = TextLayout::Layout(label.text(), style, width);
    if (laid.width > width + kPixelSlack) return false;
    // The laid width alone can't show this: a word broken to fit the box yields lines that are all
    // narrow enough.
    if (label.style.wrap && label.WidestWord(pixels) > width + kPixelSlack) return false;  // a word cut in two
    if (laid.lines.size() > 1 && laid.height > box.h * scale + kLineSlack * laid.lineAdvance) return false;
    return true;
}

// Where a label's letters stand in its box, in screen pixels: the laid-out
// block placed by its anchor.
UIRect InkRect(const UIText& label, const UIRect& box, float pixels) {
    // The box is already in screen pixels here, unlike in Fits, so its width goes to the layout
    // unscaled.
    TextStyle style = label.style;
    style.fontSize = pixels;
    const LaidText laid = TextLayout::Layout(label.text(), style, box.w);
    // The anchor's value is read as a cell of a three by three grid: the remainder is the column,
    // the quotient the row. Value 4 gives 1 and 1, so a block 40 wide in a box 100 wide starts 60
    // * 0.5 * 1 = 30 from the left.
    const int anchor = static_cast<int>(label.style.anchor);
    const float w = std::min(laid.width, box.w), h = laid.height;
    return {box.x + (box.w - w) * 0.5f * static_cast<float>(anchor % 3),
            box.y + (box.h - h) * 0.5f * static_cast<float>(anchor / 3), w, h};
}

// Walks a canvas in drawing order, noting its labels and the pictures and
// labels drawn after each, screen by screen (the canvas's children: the HUD,
// a menu window, a flash layer), to find letters drawn over.
class Walk {
public:
    explicit Walk(std::vector<UITextProbe>& texts) : mTexts(texts) {}

    void Canvas(const GameObject& canvas) {
        for (const GameObject* screen : canvas.children()) {
            // Forgets the previous screen's labels, so overlaps are looked for within one screen
            // and not between screens stacked on each other.
            mDrawn.clear();
            Visit(*screen);
        }
    }

private:
    struct Drawn {
        UIRect rect;           // screen pixels: a label's letters, a picture's box
        std::size_t text = 0;  // index into mTexts + 1; 0 for a picture
        std::string path;
    };

    void Visit(const GameObject& object) {
        if (!object.activeInHierarchy() || object.pendingDestroy()) return;
        const std::optional<UIRect> seen = SeenRect(object);
        if (const UIText* label = object.GetComponent<UIText>(); seen && label && label->enabled() && label->color.a > 0.0f) {
            const std::string shown = label->displayedText();
            if (shown.find_first_not_of(" \n") != std::string::npos) Note(object, *label, *seen, shown);
        }
        if (const UIImage* image = object.GetComponent<UIImage>(); seen && image && image->enabled() &&
                                                                     image->color.a * UIGroup::EffectiveAlpha(object) > kSolid) {
            Cover(object, *seen);
        }
        // Children are visited even when this object has no seen rectangle, since an empty
        // container can still hold visible elements.
        for (const GameObject* child : object.children()) Visit(*child);
    }

    void Note(const GameObject& object, const UIText& label, const UIRect& seen, const std::string& shown) {
        // Sized by its whole rectangle, as it is painted.
        const UIRect whole = FindRectTransform(object)->rect();
        // The rectangle and its canvas can't be null here: Visit calls this only after SeenRect
        // has found both.
        const float scale = FindRectTransform(object)->canvas()->scaleFactor();
        // The fitted size is in canvas units: 20 units at a scale of 1.5 are drawn at 30 px.
        const float pixels = label.FittedFontSize({whole.w, whole.h}) * scale;
        UITextProbe probe{UIInspector::PathOf(object), shown, pixels, Fits(label, whole, pixels, scale), {}};
        // Cut to the seen part, so letters scrolled out of a viewport can't count as drawn over or
        // as drawing over others.
        const UIRect ink = RectIntersect(InkRect(label, RectScale(whole, scale), pixels), RectScale(seen, scale));
        for (const Drawn& before : mDrawn) {
            // Keeps the first thing found over a label; later ones don't replace it.
            if (before.text != 0 && Meets(before.rect, ink) && mTexts[before.text - 1].drawnOver.empty()) {
                mTexts[before.text - 1].drawnOver = probe.path;
            }
        }
        // Must come before the push to mDrawn: the size after adding is the new label's index plus
        // one, and the path is read back from the stored probe because the local one has been
        // moved from.
        mTexts.push_back(std::move(probe));
        mDrawn.push_back({ink, mTexts.size(), mTexts.back().path});
    }

    // A picture drawn after labels hides the letters it meets.
    void Cover(const GameObject& object, const UIRect& seen) {
        const float scale = FindRectTransform(object)->canvas()->scaleFactor();
        const UIRect box = RectScale(seen, scale);
        const std::string path = UIInspector::PathOf(object);
        for (const Drawn& before : mDrawn) {
            if (before.text != 0 && Meets(before.rect, box) && mTexts[before.text - 1].drawnOver.empty()) {
                mTexts[before.text - 1].drawnOver = path;
            }
        }
    }

    // Asks for more than 2 px of overlap both ways, so neighbours that touch or share a rounded
    // edge don't count. An overlap of 50 x 2 px is ignored, one of 3 x 3 px is not.
    static bool Meets(const UIRect& a, const UIRect& b) {
        const UIRect both = RectIntersect(a, b);
        return both.w > kPixelSlack * 2.0f && both.h > kPixelSlack * 2.0f;
    }

    std::vector<UITextProbe>& mTexts;
    // Labels are referred to by index, not by pointer, because mTexts may reallocate as it grows.
    std::vector<Drawn> mDrawn;
};

}  // namespace

std::vector<std::string> UILayoutSnapshot::Faults() const {
    std::vector<std::string> faults;
    for (const UITextProbe& text : texts) {
        // The small allowance keeps a size that rounding left just under the minimum from being
        // reported.
        if (text.pixels < Canvas::kMinTextPixels - 0.05f) {
            faults.push_back(text.path + ": \"" + text.text + "\" is drawn at " + figure(text.pixels) + " px");
        }
        if (!text.fits) faults.push_back(text.path + ": \"" + text.text + "\" does not fit its box");
        if (!text.drawnOver.empty()) faults.push_back(text.path + ": \"" + text.text + "\" is drawn over by " + text.drawnOver);
    }
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    for (const UIControlProbe& control : controls) {
        const UIRect& at = control.screenRect;
        // On a screen 800 px wide, a right edge at 801 passes and one at 801.5 is reported.
        if (at.x < -kPixelSlack || at.y < -kPixelSlack || at.x + at.w > width + kPixelSlack ||
            at.y + at.h > height + kPixelSlack) {
            faults.push_back(control.path + ": the " + control.kind + " at (" + figure(at.x) + ", " + figure(at.y) +
                             ") " + figure(at.w) + " x " + figure(at.h) + " reaches past the screen");
        }
    }
    return faults;
}

UILayoutSnapshot UILayoutProbe::Measure(PixelSize screen, std::optional<float> dpi) {
    // A named object, so it lives until the function returns; everything below has to be measured
    // during its lifetime.
    const Canvas::DrawingSize drawing(screen, dpi);
    UILayoutSnapshot snapshot;
    snapshot.screen = screen;
    std::vector<Canvas*> canvases = Canvas::AllTopFirst();
    // Read before the list is reversed, while the top-most canvas is still in front. Without a
    // canvas the scale stays 1.
    if (!canvases.empty()) snapshot.scale = canvases.front()->scaleFactor();
    std::reverse(canvases.begin(), canvases.end());
    for (const Canvas* canvas : canvases) Walk(snapshot.texts).Canvas(canvas->gameObject());
    for (const UIControlInfo& control : UIInspector::ListControls()) {
        // Blank labels are dropped by the same test as in Visit.
        if (control.kind == "Text" && control.text.find_first_not_of(" \n") == std::string::npos) continue;
        const std::optional<UIRect> seen = SeenRect(*control.object);
        if (!seen) continue;
        const float scale = FindRectTransform(*control.object)->canvas()->scaleFactor();
        snapshot.controls.push_back({control.path, control.kind, RectScale(*seen, scale)});
    }
    return snapshot;
}

}  // namespace engine
