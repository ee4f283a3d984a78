/*
 * Checks how text is measured, how a row follows the width of its labels, and how a label shrinks
 * to fit its box. Expected widths are taken from the measured size of the text itself and not from
 * fixed numbers, so the tests do not depend on the metrics of one font. Labels use font size 32
 * throughout.
 */
#include "engine/UI/UIText.h"

#include <gtest/gtest.h>

#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/UITestSupport.h"

namespace {

class UITextTest : public uitest::UITest {
protected:
    engine::UIText& Label(const std::string& text) {
        // The counter gives each label its own name when a test makes several.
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
    // Stops the test here, since with a width of 0 the comparisons below would hold without
    // proving anything.
    ASSERT_GT(plain.x, 0.0f) << "no font could measure the text";
    EXPECT_FLOAT_EQ(rich.x, plain.x);
    EXPECT_FLOAT_EQ(rich.y, plain.y);
    EXPECT_EQ(tagged.displayedText(), "Wood 3/5");

    // With tags switched off they are ordinary characters and take room.
    tagged.style.richText = false;
    // The tags add 25 characters to the 8 of the visible text, so twice the plain width is a
    // generous lower bound.
    EXPECT_GT(tagged.PreferredSize().x, plain.x * 2.0f);
    EXPECT_EQ(tagged.displayedText(), "<color=#8B1E1EFF>Wood 3/5</color>");
}

TEST_F(UITextTest, ALabelInARowTakesItsMeasuredWidthAndTheRowFollowsItsText) {
    engine::GameObject& row = Element(canvasObject(), "Row", {0, 0, 1000, 60});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 10;
    // The group now sets the widths, so the 10 given to each label below is replaced by its
    // measured width.
    layout.controlChildWidth = true;
    engine::GameObject& first = Element(row, "First", {0, 0, 10, 60});
    auto& label = first.AddComponent<engine::UIText>("Food 12");
    label.style.fontSize = 32;
    engine::GameObject& second = Element(row, "Second", {0, 0, 10, 60});
    second.AddComponent<engine::UIText>("Iron 4").style.fontSize = 32;
    Frames(1);
    const float firstWidth = first.GetComponent<engine::RectTransform>()->rect().w;
    EXPECT_FLOAT_EQ(firstWidth, label.PreferredSize().x);
    // The row starts at 0 and has no padding, so the second label begins right after the first and
    // the spacing.
    EXPECT_FLOAT_EQ(second.GetComponent<engine::RectTransform>()->rect().x, firstWidth + 10);

    // A longer text pushes its neighbour along on the next frame.
    label.SetText("Food 12345");
    Frames(1);
    // The width was copied before the text changed, so this compares with the neighbour's old
    // place.
    EXPECT_GT(second.GetComponent<engine::RectTransform>()->rect().x, firstWidth + 10);
}

TEST_F(UITextTest, ALabelThatWouldOverflowItsBoxIsDrawnSmallerToFit) {
    engine::UIText& label = Label("Sammeln Sie das Holz am Waldrand");
    label.shrinkToFit = true;
    // The boxes below are fractions of this width, which makes the expected sizes plain fractions
    // of 32.
    const float natural = label.PreferredSize().x;
    struct Case {
        float boxWidth;
        float expectedSize;
    };
    const Case cases[] = {
        {natural * 2.0f, 32.0f},           // room to spare: the size it asks for
        {natural * 0.8f, 32.0f * 0.8f},    // shrunk just enough
        {natural * 0.1f, 16.0f},           // never below half
    };
    for (const Case& c : cases) {
        // A box of 0.8 gives 25.6. A box of 0.1 would need 3.2, but the size stops at 16.
        EXPECT_NEAR(label.FittedFontSize({c.boxWidth, 50.0f}), c.expectedSize, 0.01f) << c.boxWidth;
    }
    label.shrinkToFit = false;
    // With shrinking off the size stays 32, although the box has half the width the text needs.
    EXPECT_FLOAT_EQ(label.FittedFontSize({natural * 0.5f, 50.0f}), 32.0f);
}

}  // namespace
