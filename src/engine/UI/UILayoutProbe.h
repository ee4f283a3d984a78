#pragma once
// Measures the interface as it is drawn on a screen of a given size, for the
// checks that every screen stays legible and on screen in any window: each
// shown label's drawn font size in pixels (after shrinking to fit) and
// whether its text fits its rectangle at that size and stands clear of what
// is drawn after it, and each shown control's rectangle in screen pixels. Only what the player can see counts: hidden
// subtrees, faded-out groups, empty labels and elements scrolled fully out
// of their viewport are passed over. Rectangles are cut by the scroll
// viewports around them but not by the screen, so one that runs off the
// screen shows as such.

#include <optional>
#include <string>
#include <vector>

#include "engine/UI/UIGeometry.h"

namespace engine {

struct UITextProbe {
    std::string path;
    std::string text;    // as displayed, without colour tags
    float pixels = 0.0f; // the font size it is drawn at, in screen pixels
    bool fits = true;    // its lines fit its rectangle at that size, no word cut in two
    // What is drawn over its letters on the same screen (a label, a picture): empty when nothing.
    std::string drawnOver;
};

struct UIControlProbe {
    std::string path;
    std::string kind;
    UIRect screenRect;   // screen pixels, cut by scroll viewports only
};

struct UILayoutSnapshot {
    PixelSize screen;
    float scale = 1.0f;  // of the top-most canvas
    std::vector<UITextProbe> texts;
    std::vector<UIControlProbe> controls;

    // What a player would find wrong, one line each: a text drawn below
    // Canvas::kMinTextPixels, a text that does not fit its rectangle or has
    // something drawn over its letters, a control that reaches past the
    // screen's edge.
    std::vector<std::string> Faults() const;
};

class UILayoutProbe {
public:
    // Lays every canvas out for a screen of that size, measures it, and
    // lays it out for the real screen again.
    // With a density, laid out as for a screen of that density (the touch-size rule).
    static UILayoutSnapshot Measure(PixelSize screen, std::optional<float> dpi = std::nullopt);
};

}  // namespace engine
