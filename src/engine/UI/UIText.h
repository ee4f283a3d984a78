#pragma once
// A text label: the string (with rich-text colour tags), how it is set
// (size in canvas units, one of nine anchors, wrapping, line spacing, font
// role) and its colour, which is Graphic::color (style.color is not read).
// Its preferred size is measured with the same text layout that draws it,
// so layout groups place labels exactly as they appear. Labels do not catch
// pointer presses unless raycastTarget is set.

#include <string>
#include <string_view>

#include "engine/Text/TextStyle.h"
#include "engine/UI/Graphic.h"

namespace engine {

class UIText : public Graphic {
public:
    UIText();
    explicit UIText(std::string text);

    TextStyle style;
    // Draws the text smaller (down to half size, and never below
    // Canvas::kMinTextPixels on screen) when it would overflow its rectangle,
    // or, wrapped, cut its longest word: a label in a longer language still
    // fits its button.
    bool shrinkToFit = false;

    const std::string& text() const { return mText; }
    // Marks the layout that places this label for a rebuild when the text changes.
    void SetText(std::string text);
    // The text as a reader sees it: without its colour tags.
    std::string displayedText() const;

    // The size of the laid-out text in canvas units; with style.wrap the lines
    // break to fit wrapWidth (0: no limit).
    Vector2 PreferredSize(float wrapWidth = 0.0f) const;

    void Paint(Renderer& renderer, const PaintContext& context) override;
    // The font size the label is drawn at in a rectangle of that size (canvas units).
    float FittedFontSize(Vector2 box) const;
    // The width of its widest word drawn at that pixel size: a wrapped label
    // narrower than this cuts a word in two.
    float WidestWord(float pixelSize) const;

private:
    std::string mText;
    // The last measurement, which layouts ask for again and again.
    mutable struct {
        std::string text;
        float fontSize = -1.0f;
        float scale = -1.0f;
        float wrapWidth = -1.0f;
        bool wrap = false;
        bool richText = false;
        FontRole font = FontRole::Normal;
        float lineSpacing = 0.0f;
        Vector2 size;
    } mMeasured;
    // The last fitted size, which every frame's painting asks for again.
    mutable struct {
        std::string text;
        float fontSize = -1.0f;
        float scale = -1.0f;
        Vector2 box{-1.0f, -1.0f};
        bool wrap = false;
        bool richText = false;
        FontRole font = FontRole::Normal;
        float lineSpacing = 0.0f;
        float size = 0.0f;
    } mFitted;
};

}  // namespace engine
