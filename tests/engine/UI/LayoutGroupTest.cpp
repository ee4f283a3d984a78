/*
 * Checks where row and column layout groups put their children and how large the groups make
 * themselves. Each test builds elements under the fixture's canvas, sets the group's options, lays
 * out and compares the rectangles with numbers worked out by hand. The earlier tests call
 * Rebuild() and read the result at once; the last two run frames instead, so they cover the
 * rebuild a group gets without a direct call. Elements are placed relative to their parent but
 * read back on the canvas, so a parent's own position is part of the expected numbers.
 */
#include "engine/UI/LayoutGroup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "engine/UI/UITestSupport.h"

namespace {

using engine::GameObject;
using engine::UIRect;

class LayoutGroupTest : public uitest::UITest {
protected:
    // Needs an object with a RectTransform, which Element gives to each one it makes.
    UIRect RectOf(GameObject& object) { return object.GetComponent<engine::RectTransform>()->rect(); }
    // The position stays at 0, 0 because the parent's group decides it; only the size counts.
    GameObject& Sized(GameObject& parent, const std::string& name, float w, float h) {
        return Element(parent, name, {0, 0, w, h});
    }
};

// EXPECT rather than ASSERT, so one wrong edge still lets the other three be reported, each with
// the same label.
void ExpectRect(const UIRect& actual, const UIRect& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.w, expected.w) << what;
    EXPECT_FLOAT_EQ(actual.h, expected.h) << what;
}

TEST_F(LayoutGroupTest, AColumnPlacesShownChildrenWithPaddingAndSpacing) {
    GameObject& column = Element(canvasObject(), "Column", {100, 50, 400, 600});
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    // The order is left, top, right, bottom, as the positions and the preferred height below show.
    layout.padding = {10, 20, 30, 40};
    layout.spacing = 8;
    GameObject& a = Sized(column, "A", 100, 50);
    GameObject& b = Sized(column, "B", 200, 70);
    GameObject& c = Sized(column, "C", 150, 30);
    layout.Rebuild();
    // A starts at 100 + 10 across and 50 + 20 down; B follows at 70 + 50 + 8 = 128 and C at 128 +
    // 70 + 8 = 206. The children keep their own sizes because the group controls neither width nor
    // height.
    ExpectRect(RectOf(a), {110, 70, 100, 50}, "A");
    ExpectRect(RectOf(b), {110, 128, 200, 70}, "B");
    ExpectRect(RectOf(c), {110, 206, 150, 30}, "C");

    // A hidden child leaves no gap once the group is rebuilt.
    b.SetActive(false);
    // No frame runs in this test, so the new arrangement has to be asked for.
    layout.Rebuild();
    ExpectRect(RectOf(c), {110, 128, 150, 30}, "C after B is hidden");
    // Top padding, A, one gap, C and bottom padding make 148: the hidden child counts neither for
    // its height nor for a second gap.
    EXPECT_FLOAT_EQ(layout.PreferredSize().y, 20 + 50 + 8 + 30 + 40);
}

TEST_F(LayoutGroupTest, ARowAlignsStretchesAndSharesSpareRoom) {
    GameObject& row = Element(canvasObject(), "Row", {0, 0, 1000, 100});
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.padding = {20, 10, 20, 10};
    layout.spacing = 10;
    layout.childAlignment = engine::TextAnchor::MiddleRight;
    GameObject& a = Sized(row, "A", 100, 40);
    GameObject& b = Sized(row, "B", 200, 60);
    layout.Rebuild();
    // Right-aligned block of 310 inside 960, centred across the 80 of height.
    ExpectRect(RectOf(a), {670, 30, 100, 40}, "A aligned");
    // The block ends at 1000 - 20 = 980 and so starts at 980 - 310 = 670. Each child is centred by
    // its own height: A at 10 + (80 - 40) / 2 = 30, B at 10 + (80 - 60) / 2 = 20.
    ExpectRect(RectOf(b), {780, 20, 200, 60}, "B aligned");
    // Arranged last first, the same block holds B, then A at the right end.
    layout.reverseArrangement = true;
    layout.Rebuild();
    // The block still starts at 670; A now comes after B's 200 and the gap of 10, at 880.
    ExpectRect(RectOf(b), {670, 20, 200, 60}, "B first when reversed");
    ExpectRect(RectOf(a), {880, 30, 100, 40}, "A last when reversed");
    layout.reverseArrangement = false;

    // From here the group sets the children's sizes, so the LayoutElement values below take the
    // place of the 100 x 40 and 200 x 60 they were made with.
    layout.controlChildWidth = true;
    layout.controlChildHeight = true;
    layout.childForceExpandHeight = true;
    auto& elementA = a.AddComponent<engine::LayoutElement>();
    elementA.preferredWidth = 100;
    // Flexible widths are weights, not units: 1 against 3 splits the spare room into quarters.
    elementA.flexibleWidth = 1;
    auto& elementB = b.AddComponent<engine::LayoutElement>();
    elementB.preferredWidth = 200;
    elementB.flexibleWidth = 3;
    layout.Rebuild();
    // 960 - 310 = 650 spare: a quarter to A, three quarters to B; both fill the height.
    ExpectRect(RectOf(a), {20, 10, 262.5f, 80}, "A flexible");
    // A gets 100 + 162.5 and B 200 + 487.5; B starts at 20 + 262.5 + 10 = 292.5. Together they use
    // up the row, so the right alignment no longer moves anything.
    ExpectRect(RectOf(b), {292.5f, 10, 687.5f, 80}, "B flexible");

    // A narrower row shares less; the children do not keep their old width.
    row.GetComponent<engine::RectTransform>()->sizeDelta.x = 600;
    layout.Rebuild();
    // Read after the resize, so the check holds wherever the new width puts the row's left edge.
    const float left = RectOf(row).x;
    ExpectRect(RectOf(a), {left + 20, 10, 162.5f, 80}, "A in a narrower row");
    // The room is now 560, which leaves 250 spare: A gets 100 + 62.5 and B 200 + 187.5, starting
    // at 20 + 162.5 + 10.
    ExpectRect(RectOf(b), {left + 192.5f, 10, 387.5f, 80}, "B in a narrower row");
}

// A narrow screen: a row of tabs that cannot hold their preferred widths
// narrows the ones that name a minimum, and a line in a column fills the
// column's width, no wider than its most.
TEST_F(LayoutGroupTest, TooLittleRoomNarrowsChildrenToTheirMinimumAndALineFillsItsColumn) {
    GameObject& row = Element(canvasObject(), "Row", {0, 0, 700, 100});
    auto& tabs = row.AddComponent<engine::HorizontalLayoutGroup>();
    tabs.spacing = 10;
    tabs.controlChildWidth = true;
    std::vector<GameObject*> shrinking;
    for (int i = 0; i < 3; ++i) {
        GameObject& tab = Sized(row, "Tab" + std::to_string(i), 300, 100);
        auto& element = tab.AddComponent<engine::LayoutElement>();
        element.preferredWidth = 300;
        element.minWidth = 150;
        shrinking.push_back(&tab);
    }
    // Names a preferred width but no minimum, so it must hold its 100 while the tabs beside it
    // give way.
    GameObject& fixed = Sized(row, "Fixed", 100, 100);
    fixed.AddComponent<engine::LayoutElement>().preferredWidth = 100;
    struct Case {
        float rowWidth, tabWidth;
    };
    // The preferred widths and three gaps need 900 + 100 + 30 = 1030. At 1230 they fit; at 700 the
    // tabs share 570 and get 190 each; at 400 a share would be 90, so they stop at 150 and the row
    // overflows.
    for (const Case c : {Case{1230, 300}, Case{700, (700 - 30 - 100) / 3.0f}, Case{400, 150}}) {
        row.GetComponent<engine::RectTransform>()->sizeDelta.x = c.rowWidth;
        tabs.Rebuild();
        for (GameObject* tab : shrinking) EXPECT_FLOAT_EQ(RectOf(*tab).w, c.tabWidth) << c.rowWidth;
        EXPECT_FLOAT_EQ(RectOf(fixed).w, 100) << "no minimum, no narrowing";
    }

    GameObject& column = Element(canvasObject(), "Column", {0, 200, 800, 400});
    auto& stack = column.AddComponent<engine::VerticalLayoutGroup>();
    stack.padding = {20, 0, 20, 0};
    GameObject& line = Sized(column, "Line", 1500, 60);
    // This one child follows the column's width although the column does not control its
    // children's widths.
    line.AddComponent<engine::LayoutElement>().fillAcross = true;
    // A 0 in maxSize sets no limit: the height stays 60 in the check below.
    line.GetComponent<engine::RectTransform>()->maxSize = {1000, 0};
    GameObject& other = Sized(column, "Other", 300, 60);
    stack.Rebuild();
    // 800 less 20 on either side is 760, under the limit of 1000, so the line shrinks from its own
    // 1500.
    ExpectRect(RectOf(line), {20, 200, 760, 60}, "the line fills the column");
    EXPECT_FLOAT_EQ(RectOf(other).w, 300) << "the others keep their width";
    column.GetComponent<engine::RectTransform>()->sizeDelta.x = 2000;
    stack.Rebuild();
    // The column now offers 1960, and the limit decides instead.
    EXPECT_FLOAT_EQ(RectOf(line).w, 1000) << "no wider than its most";
}

// A grid of entries in a window: three columns on a wide screen, two on a
// narrow one, the window as tall as its rows in the same rebuild.
TEST_F(LayoutGroupTest, AWrappingRowGoesOnToNewRowsAndItsColumnGrowsWithThem) {
    GameObject& window = Element(canvasObject(), "Window", {0, 0, 1000, 100});
    auto& column = window.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {10, 10, 10, 10};
    column.fitHeight = true;
    // Both numbers are placeholders: the width comes from fillAcross and the height from the
    // grid's own fitHeight.
    GameObject& grid = Sized(window, "Grid", 100, 10);
    grid.AddComponent<engine::LayoutElement>().fillAcross = true;
    auto& entries = grid.AddComponent<engine::HorizontalLayoutGroup>();
    entries.wrap = true;
    entries.spacing = 20;
    entries.rowSpacing = 5;
    entries.childAlignment = engine::TextAnchor::UpperCenter;
    entries.fitHeight = true;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Sized(grid, "Cell" + std::to_string(i), 300, 50));
    struct Case {
        float windowWidth;
        int perRow;
    };
    // Inside the padding there are 980, 680 and 280 units. Three cells need 940 and two need 620;
    // the last window is narrower than a single cell, which must still get a row of its own.
    for (const Case c : {Case{1000, 3}, Case{700, 2}, Case{300, 1}}) {
        window.GetComponent<engine::RectTransform>()->sizeDelta.x = c.windowWidth;
        column.Rebuild();
        // Rounds up, so a row that is only partly filled counts: 5 cells at 3 per row make 2 rows,
        // at 2 per row 3.
        const int rows = (5 + c.perRow - 1) / c.perRow;
        EXPECT_FLOAT_EQ(RectOf(grid).h, rows * 50.0f + (rows - 1) * 5.0f) << c.windowWidth;
        // The grid's height depends on its new width, and the window's on the grid's height. A
        // single Rebuild() on the outer column has to settle both, for example 105 and 125 at a
        // width of 1000.
        EXPECT_FLOAT_EQ(RectOf(window).h, RectOf(grid).h + 20.0f) << c.windowWidth << ": the window follows at once";
        // The first row is centred; the next one starts under it.
        const float rowWidth = c.perRow * 300.0f + (c.perRow - 1) * 20.0f;
        // With 980 units of room and a row of 940 the cell stands 10 + 20 in. The max keeps a cell
        // wider than the room at the left padding instead of pushing it out to the left.
        EXPECT_FLOAT_EQ(RectOf(*cells[0]).x - RectOf(window).x, 10.0f + std::max(0.0f, c.windowWidth - 20.0f - rowWidth) * 0.5f)
            << c.windowWidth;
        // Cell number perRow is the first of the second row, one height of 50 and one row gap of 5
        // further down.
        EXPECT_FLOAT_EQ(RectOf(*cells[static_cast<std::size_t>(c.perRow)]).y, RectOf(*cells[0]).y + 55.0f) << c.windowWidth;
    }
    // Read from the right, the first entry stands at the right end of its row.
    window.GetComponent<engine::RectTransform>()->sizeDelta.x = 1000;
    entries.reverseArrangement = true;
    column.Rebuild();
    // Only the order within a row turns round; cell 3 still opens the second row below.
    EXPECT_GT(RectOf(*cells[0]).x, RectOf(*cells[2]).x);
    EXPECT_FLOAT_EQ(RectOf(*cells[3]).y, RectOf(*cells[0]).y + 55.0f);
}

TEST_F(LayoutGroupTest, NestedGroupsFitTheirContentAndMarkedGroupsRebuildBeforeTheNextFrame) {
    GameObject& list = Element(canvasObject(), "List", {0, 0, 500, 10});
    // Pinned at its top-left corner, the list grows downwards.
    auto& listRect = *list.GetComponent<engine::RectTransform>();
    listRect.pivot = {0, 0};
    // Set again after the pivot, so that the list is placed by its new pivot.
    listRect.SetLayoutRect({0, 0, 500, 10});
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 5;
    column.fitHeight = true;
    // The rows have no fitHeight of their own: the column gives each its preferred height and
    // stretches it to the full 500 across.
    column.controlChildWidth = true;
    column.controlChildHeight = true;
    column.childForceExpandWidth = true;
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject& rowObject = Sized(list, "Row" + std::to_string(i), 10, 10);
        auto& row = rowObject.AddComponent<engine::HorizontalLayoutGroup>();
        row.padding = engine::Insets::All(4);
        // The cells are 30, 40 and 50 high, so with 4 of padding above and below the rows come to
        // 38, 48 and 58.
        Sized(rowObject, "Cell", 40, 30 + 10 * i);
        rows.push_back(&rowObject);
    }
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(list).h, 38 + 48 + 58 + 2 * 5);
    ExpectRect(RectOf(*rows[2]), {0, 38 + 5 + 48 + 5, 500, 58}, "third row stretched across");
    ExpectRect(RectOf(*rows[2]->Find("Cell")), {4, 38 + 5 + 48 + 5 + 4, 40, 50}, "cell inside its row");

    // Growing a cell is seen once its group is marked.
    rows[0]->Find("Cell")->GetComponent<engine::RectTransform>()->sizeDelta.y = 100;
    // A changed sizeDelta alone is not what the test relies on; the mark on the inner group must
    // also reach the list, whose height is checked next.
    rows[0]->GetComponent<engine::LayoutGroup>()->MarkForRebuild();
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(list).h, 108 + 48 + 58 + 2 * 5);
    EXPECT_FLOAT_EQ(RectOf(*rows[1]).y, 108 + 5);

    // Showing and hiding rows needs no call at all.
    rows[1]->SetActive(false);
    Frames(1);
    // Row 2 moves up to where row 1 stood, under the 108 of row 0 and one gap.
    EXPECT_FLOAT_EQ(RectOf(*rows[2]).y, 108 + 5);
}

TEST_F(LayoutGroupTest, GroupsMadeOrDestroyedAfterTheFirstFramesAreFollowed) {
    // Frames pass before any group exists, so a group added later cannot depend on being there at
    // the start.
    Frames(2);
    GameObject& first = Element(canvasObject(), "First", {0, 0, 300, 50});
    first.AddComponent<engine::HorizontalLayoutGroup>().spacing = 10;
    Sized(first, "A", 40, 20);
    GameObject& b = Sized(first, "B", 40, 20);
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(b).x, 50);

    first.Destroy();
    // Lets the destroyed group go before another is made; first and b are not used after this.
    Frames(2);
    GameObject& second = Element(canvasObject(), "Second", {0, 0, 300, 50});
    second.AddComponent<engine::HorizontalLayoutGroup>().padding = engine::Insets::All(7);
    GameObject& c = Sized(second, "C", 40, 20);
    Frames(1);
    EXPECT_FLOAT_EQ(RectOf(c).x, 7);
}

}  // namespace
