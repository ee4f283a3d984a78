/*
 * Checks how a label measures its text, how a layout group follows that measure and how
 * shrinkToFit picks a font size. Expected widths are taken from the label itself rather than
 * written as numbers, so the tests do not depend on the glyph widths of one font. The shrinking
 * tests measure the text at its full size of 32, offer a box that is a share of that width and
 * check the size FittedFontSize returns.
 */
#include "engine/UI/UIText.h"

#include <gtest/gtest.h>

#include "engine/Text/TextLayout.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/UITestSupport.h"

namespace {

class UITextTest : public uitest::UITest {
protected:
    // The counter gives each label in a test its own object name.
    engine::UIText& Label(const std::string& text) {
        engine::GameObject& object = Element(canvasObject(), "Label" + std::to_string(mCount++), {0, 0, 300, 50});
        auto& label = object.AddComponent<engine::UIText>(text);
        label.style.fontSize = 32;
        return label;
    }
    int mCount = 0;
};

TEST_F(UITextTest, RichTextMeasuresAndReadsWithoutItsTags) {
    const engine::Vector2 plain = Label("Wood 3/5").PreferredSize();
    engine::UIText& tagged = Label("<color=#8B1E1EFF>Wood 3/5</color>");
    const engine::Vector2 rich = tagged.PreferredSize();
    // Without a font both widths could be 0 and the comparisons below would pass without showing
    // anything.
    ASSERT_GT(plain.x, 0.0f) << "no font could measure the text";
    EXPECT_FLOAT_EQ(rich.x, plain.x);
    EXPECT_FLOAT_EQ(rich.y, plain.y);
    EXPECT_EQ(tagged.displayedText(), "Wood 3/5");

    // With tags switched off they are ordinary characters and take room.
    tagged.style.richText = false;
    // The tags add 25 characters to the 8 that are shown, so twice the width is a cautious bound.
    EXPECT_GT(tagged.PreferredSize().x, plain.x * 2.0f);
    EXPECT_EQ(tagged.displayedText(), "<color=#8B1E1EFF>Wood 3/5</color>");
}

TEST_F(UITextTest, ALabelInARowTakesItsMeasuredWidthAndTheRowFollowsItsText) {
    engine::GameObject& row = Element(canvasObject(), "Row", {0, 0, 1000, 60});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.controlChildWidth = true;
    // Made only 10 wide: the width checked below can only come from the measured text, as there is
    // no LayoutElement to name one.
    engine::GameObject& first = Element(row, "First", {0, 0, 10, 60});
    auto& label = first.AddComponent<engine::UIText>("Food 12");
    label.style.fontSize = 32;
    engine::GameObject& second = Element(row, "Second", {0, 0, 10, 60});
    second.AddComponent<engine::UIText>("Iron 4").style.fontSize = 32;
    Frames(1);
    const float firstWidth = first.GetComponent<engine::RectTransform>()->rect().w;
    EXPECT_FLOAT_EQ(firstWidth, label.PreferredSize().x);
    EXPECT_FLOAT_EQ(second.GetComponent<engine::RectTransform>()->rect().x, firstWidth + 10);

    // A longer text pushes its neighbour along on the next frame.
    label.SetText("Food 12345");
    Frames(1);
    EXPECT_GT(second.GetComponent<engine::RectTransform>()->rect().x, firstWidth + 10);
}

TEST_F(UITextTest, ALabelThatWouldOverflowItsBoxIsDrawnSmallerToFit) {
    engine::UIText& label = Label("Sammeln Sie das Holz am Waldrand");
    label.shrinkToFit = true;
    const float natural = label.PreferredSize().x;
    // Measures a copy of the style, so trying a size leaves the label as it is.
    const auto drawnWidth = [&](float size) {
        engine::TextStyle drawn = label.style;
        drawn.fontSize = size;
        return engine::TextLayout::Layout(label.text(), drawn, 0.0f).width;
    };
    EXPECT_FLOAT_EQ(label.FittedFontSize({natural * 2.0f, 50.0f}), 32.0f) << "room to spare: the size it asks for";
    // Shrunk just enough: drawn at that size it fits, and hardly smaller
    // than the share of the room (glyphs do not narrow exactly with the size).
    for (const float share : {0.95f, 0.8f, 0.6f}) {
        const float size = label.FittedFontSize({natural * share, 50.0f});
        EXPECT_LE(drawnWidth(size), natural * share) << share;
        // For a share of 0.8 the size in proportion is 25.6, and anything above about 23.6 is
        // accepted. Without this bound a label that shrank far too much would pass as well.
        EXPECT_GT(size, 32.0f * share * 0.92f) << share;
    }
    // A tenth of the width would need a size near 3.2; the label stops at 16 and overflows
    // instead.
    EXPECT_FLOAT_EQ(label.FittedFontSize({natural * 0.1f, 50.0f}), 16.0f) << "never below half";
    label.shrinkToFit = false;
    // Without shrinkToFit the size stays as set, even with half the room.
    EXPECT_FLOAT_EQ(label.FittedFontSize({natural * 0.5f, 50.0f}), 32.0f);
}

TEST_F(UITextTest, ShrinkingStopsAtTheSmallestLegibleSizeOnAShrunkenCanvas) {
    mCanvas->minTextSize = 26.0f;
    engine::UIText& label = Label("Sammeln Sie das Holz am Waldrand");
    label.shrinkToFit = true;
    // Measured before the screen changes, in canvas units.
    const float natural = label.PreferredSize().x;
    // A small window: the canvas keeps 26-unit text 14 pixels tall.
    engine::Canvas::SetScreenMetrics({{640, 360}, 0.0f, {}});
    // The fixture clears the screen metrics again when the test ends, so the small screen does not
    // reach other tests.
    const float scale = mCanvas->scaleFactor();
    EXPECT_NEAR(26.0f * scale, engine::Canvas::kMinTextPixels, 1e-3f);
    // Half of 32 would be 16 units, smaller than the 26 set above. The larger limit must win here,
    // which leaves the text at the smallest legible pixel height.
    EXPECT_NEAR(label.FittedFontSize({natural * 0.1f, 50.0f}) * scale, engine::Canvas::kMinTextPixels, 1e-3f);
}

TEST_F(UITextTest, AWrappedLabelShrinksRatherThanCutItsLongestWord) {
    engine::UIText& label = Label("Holz Waldrandgemeinschaftshaus");
    label.shrinkToFit = true;
    label.style.wrap = true;
    const float word = label.WidestWord(32.0f);
    ASSERT_GT(word, 0.0f);
    // The box is high enough that only the width of the longest word forces a smaller size.
    const float size = label.FittedFontSize({word * 0.7f, 500.0f});
    // Allows half a unit, as glyph widths do not follow the size exactly.
    EXPECT_LE(label.WidestWord(size), word * 0.7f + 0.5f);
    EXPECT_LT(size, 32.0f);
    EXPECT_FLOAT_EQ(label.FittedFontSize({word * 1.2f, 500.0f}), 32.0f) << "each word fits its line";
}

}  // namespace
