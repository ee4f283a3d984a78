/*
 * Checks scrolling by drag, wheel, keyboard focus and Reveal(), on a vertical list and on a strip
 * that starts at its right end. The fixture builds the list with its rows and records which rows
 * were clicked. The tests then feed pointer and key input, run a frame for it to take effect and
 * read the offset. Rows are exactly 100 units high without gaps, so row i covers i * 100 to (i +
 * 1) * 100 of the content and an offset translates directly into a row number.
 */
#include "engine/UI/ScrollView.h"

#include <gtest/gtest.h>

#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "engine/UI/UITestSupport.h"

namespace {

// A themed list of 30 rows of 100 units in a 400-unit high view.
class ScrollViewTest : public uitest::UITest {
protected:
    // The base constructor has already made the canvas, so the list can be created in the
    // initializer, as a reference member requires.
    ScrollViewTest() : mList(engine::UIBuilder::CreateScrollList(canvasObject(), "List")) {
        mList.gameObject().GetComponent<engine::RectTransform>()->SetLayoutRect({100, 100, 600, 400});
        engine::GameObject& content = mList.content->gameObject();
        auto* rows = content.GetComponent<engine::VerticalLayoutGroup>();
        // The list comes with its own layout values; spacing and padding are cleared to keep the
        // rows at exact multiples of 100.
        rows->spacing = 0;
        rows->padding = {};
        mList.viewport->Stretch();
        for (int i = 0; i < 30; ++i) {
            engine::Button& row = engine::UIBuilder::CreateButton(content, std::to_string(i), "Row " + std::to_string(i));
            row.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {600, 100};
            // i is captured by value, so each handler records its own row after the loop has
            // ended.
            mSubscriptions.push_back(row.onClick.Subscribe([this, i] { mClicked.push_back(i); }));
            mRows.push_back(&row);
        }
        // Lays out the rows, so that each test starts with valid sizes and offsets.
        Frames(1);
    }
    engine::ScrollView& mList;
    std::vector<engine::Button*> mRows;
    std::vector<int> mClicked;
};

TEST_F(ScrollViewTest, ADragScrollsTheListAndClicksNothingWhileATapClicksTheRow) {
    EXPECT_FLOAT_EQ(mList.maxOffset().y, 30 * 100 - 400);
    // The view starts at y = 100, so this press is 350 into the content, on row 3. That is the row
    // checked below for being left pressed.
    engine::Input::PointerDown({300, 450});
    Frames(1);
    // The finger moves up 250 units in steps, one per frame, as a real drag would arrive.
    for (int step = 1; step <= 5; ++step) {
        engine::Input::PointerMove({300, 450.0f - 50.0f * step});
        Frames(1);
    }
    engine::Input::PointerUp({300, 200});
    Frames(1);
    EXPECT_TRUE(mClicked.empty());
    // Not an exact match, since the list may already have glided on in the frame after the
    // release.
    EXPECT_GE(mList.offset().y, 250.0f);
    EXPECT_FALSE(mRows[3]->isPressed());
    EXPECT_EQ(mEvents->selected(), nullptr) << "scrolling past a row does not focus it";

    // The release glides on and stops inside the content.
    Frames(120);
    const float settled = mList.offset().y;
    EXPECT_GT(settled, 250.0f);
    EXPECT_LE(settled, mList.maxOffset().y);

    // A tap lands on the row now under the finger.
    Tap(300, 150);
    // Stops here if nothing was clicked, as the next line reads the first entry.
    ASSERT_EQ(mClicked.size(), 1u);
    // The tap is 50 below the top of the view. At an offset of 730, for example, it hits 780 in
    // the content, which is row 7.
    EXPECT_EQ(mClicked[0], static_cast<int>((settled + 50.0f) / 100.0f));
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinBoundsAndFocusScrollsToTheFocusedRow) {
    // The wheel acts on what is under the pointer, so the pointer is first put over the list.
    engine::Input::PointerMove({300, 300});
    engine::Input::Scroll({0, -2});
    Frames(1);
    EXPECT_FLOAT_EQ(mList.offset().y, 2 * mList.wheelStep);
    // Far more than the way back to the top, so the offset has to stop at 0.
    engine::Input::Scroll({0, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(mList.offset().y, 0.0f);

    mRows[0]->Select();
    for (int i = 0; i < 9; ++i) Key("Down");
    EXPECT_TRUE(mRows[9]->isSelected());
    // Row 9 (900..1000) is exactly at the bottom of the 400-unit view.
    EXPECT_FLOAT_EQ(mList.offset().y, 600.0f);
    Key("Up");
    Key("Up");
    Key("Up");
    Key("Up");
    // At an offset of 600 rows 6 to 9 are fully in view, so the first three steps up move nothing;
    // only row 5 pulls the list to 500.
    EXPECT_FLOAT_EQ(mList.offset().y, 500.0f) << "row 5 at the top";
    // The position is the offset as a share of the largest one, 3000 - 400 = 2600.
    EXPECT_FLOAT_EQ(mList.verticalPosition(), 500.0f / 2600.0f);
}

// A row that reads from the right: ten cards of 100 units, the first at the
// right end, in a 450-unit view.
TEST_F(ScrollViewTest, ARowFromTheRightRestsAtItsRightEndAndScrollsTowardsItsLeft) {
    engine::RectTransform& area = engine::UIBuilder::CreateElement(canvasObject(), "Strip");
    area.SetLayoutRect({100, 600, 450, 120});
    auto& strip = area.gameObject().AddComponent<engine::ScrollView>();
    strip.horizontal = true;
    strip.vertical = false;
    strip.fromRight = true;
    engine::RectTransform& row = engine::UIBuilder::CreateElement(area.gameObject(), "Row");
    auto& cards = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    cards.reverseArrangement = true;
    // The row takes its size from its cards, which gives the strip 1000 units of content to
    // scroll.
    cards.fitWidth = true;
    cards.fitHeight = true;
    std::vector<engine::RectTransform*> shown;
    for (int i = 0; i < 10; ++i) {
        engine::Button& card = engine::UIBuilder::CreateButton(row.gameObject(), "Card" + std::to_string(i), "");
        card.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {100, 100};
        shown.push_back(card.gameObject().GetComponent<engine::RectTransform>());
    }
    strip.content = &row;
    Frames(2);
    const auto right = [](const engine::RectTransform* rect) { return rect->rect().x + rect->rect().w; };
    // The view runs from 100 to 100 + 450 = 550.
    EXPECT_FLOAT_EQ(right(shown[0]), 550.0f) << "the first card stands at the view's right end";
    EXPECT_FLOAT_EQ(strip.maxOffset().x, 1000.0f - 450.0f);

    // A wider view (a wider screen) keeps the right end in place.
    area.SetLayoutRect({100, 600, 700, 120});
    Frames(1);
    EXPECT_FLOAT_EQ(right(shown[0]), 800.0f);
    // Back to the first width, which the numbers below are based on.
    area.SetLayoutRect({100, 600, 450, 120});
    Frames(1);

    // The finger drags the cards rightwards to bring the last ones in.
    engine::Input::PointerDown({300, 650});
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
        engine::Input::PointerMove({300.0f + 50.0f * step, 650});
        Frames(1);
    }
    engine::Input::PointerUp({500, 650});
    Frames(1);
    // The finger went 200 to the right; the lower bound leaves room for the part of a drag that
    // may not scroll.
    EXPECT_GE(strip.offset().x, 150.0f);
    // The offset counts from the right end, so a growing offset moves the cards to the right.
    EXPECT_FLOAT_EQ(right(shown[0]), 550.0f + strip.offset().x);

    strip.Reveal(*shown[9]);
    Frames(1);
    // Card 9 is the leftmost, so showing it takes the full offset of 550 and puts it at the view's
    // left edge, x = 100.
    EXPECT_FLOAT_EQ(shown[9]->rect().x, 100.0f) << "the last card is brought in at the left";
    strip.Reveal(*shown[0]);
    Frames(1);
    EXPECT_FLOAT_EQ(right(shown[0]), 550.0f);
}

}  // namespace
