/*
 * Checks how screen pixels become canvas units and what follows from it: element rectangles, the
 * safe area, moves between parents and canvases, and the callback for short or narrow screens. The
 * two scale tests call the computation alone, without a scene; the others build elements under the
 * fixture's canvas and read their rectangles back. The screen metrics belong to Canvas as a whole
 * rather than to one element, so a test sets them first and reads rectangles afterwards.
 */
#include "engine/UI/Canvas.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/UI/ShortScreenSwitch.h"
#include "engine/UI/UITestSupport.h"

namespace {

using engine::Canvas;

TEST(CanvasScale, TheReferenceBoxFitsEveryAspectAndTouchTargetsStayFingerSized) {
    struct Case {
        const char* screen;
        int width, height;
        float dpi;
        float expectedWidth, expectedHeight;  // canvas units
    };
    // A dpi of 0 means unknown, and the scale is then the smaller of width / 1920 and height /
    // 1080. For 2048 x 1536 that is min(1.067, 1.422) = 1.067, which gives 1920 x 1440 units. Rows
    // that expect 0 are those where the touch target pushes the scale above this fit.
    const Case cases[] = {
        {"16:9 desktop", 1280, 720, 0, 1920, 1080},
        {"21:9 phone, density unknown", 2520, 1080, 0, 2520, 1080},
        {"4:3 tablet", 2048, 1536, 0, 1920, 1440},
        {"20:9 phone at 400 dpi", 2400, 1080, 400, 0, 0},
        {"16:9 phone at 320 dpi", 1280, 720, 320, 0, 0},
        {"4:3 tablet at 264 dpi", 2048, 1536, 264, 1920, 1440},
    };
    const float minTouchTarget = 88.0f;
    for (const Case& c : cases) {
        const float scale = Canvas::ComputeScale({c.width, c.height}, c.dpi, Canvas::kDefaultReference, minTouchTarget);
        const float unitsWide = static_cast<float>(c.width) / scale;
        const float unitsHigh = static_cast<float>(c.height) / scale;
        if (c.expectedWidth > 0) {
            EXPECT_NEAR(unitsWide, c.expectedWidth, 0.5f) << c.screen;
            EXPECT_NEAR(unitsHigh, c.expectedHeight, 0.5f) << c.screen;
        } else {
            // Dense small screens: a smaller canvas than the reference.
            EXPECT_LT(unitsHigh, 1080.0f) << c.screen;
        }
        if (c.dpi > 0) {
            // Units times scale are pixels, pixels over dpi are inches, and an inch is 25.4 mm.
            // The tablet at 264 dpi keeps the plain fit because 88 units at 1.067 already come to
            // about 9.03 mm.
            const float targetMillimetres = minTouchTarget * scale / c.dpi * 25.4f;
            EXPECT_GE(targetMillimetres, Canvas::kMinTouchMillimetres - 1e-3f) << c.screen;
        }
    }
}

TEST(CanvasScale, ANarrowOrSmallWindowKeepsTheSmallestTextLegible) {
    struct Case {
        const char* screen;
        int width, height;
        float expectedWidth, expectedHeight;  // canvas units; 0: fewer than the reference
    };
    // The plain fit of the 600 x 1000 window would be min(0.3125, 0.926) = 0.3125, which draws
    // 26-unit text about 8 pixels high. The text floor raises the scale there, while at 1280 x 720
    // the fit of 0.667 already gives about 17 pixels.
    const Case cases[] = {
        {"16:9 window", 1280, 720, 1920, 1080},
        {"portrait window", 600, 1000, 0, 0},
        {"small landscape window", 800, 450, 0, 0},
        {"tablet", 2048, 1536, 1920, 1440},
    };
    const float minTextSize = 26.0f;
    for (const Case& c : cases) {
        // With the density unknown the touch target has no say, so the text size is the only thing
        // that can raise the scale.
        const float scale =
            Canvas::ComputeScale({c.width, c.height}, 0.0f, Canvas::kDefaultReference, 88.0f, minTextSize);
        EXPECT_GE(minTextSize * scale, Canvas::kMinTextPixels - 1e-3f) << c.screen;
        if (c.expectedWidth > 0) {
            EXPECT_NEAR(c.width / scale, c.expectedWidth, 0.5f) << c.screen;
            EXPECT_NEAR(c.height / scale, c.expectedHeight, 0.5f) << c.screen;
        } else {
            // Only the width is compared, because a portrait window may still be more than 1080
            // units high.
            EXPECT_LT(c.width / scale, 1920.0f) << c.screen << ": the panels re-flow into fewer units";
        }
    }
}

class CanvasTest : public uitest::UITest {};

TEST_F(CanvasTest, StretchedElementsFollowTheScreenAndTheSafeArea) {
    engine::GameObject& bar = Element(canvasObject(), "Bar", {0, 0, 10, 10});
    auto& rect = *bar.GetComponent<engine::RectTransform>();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    rect.sizeDelta = {-40.0f, 120.0f};
    engine::GameObject& safe = Element(canvasObject(), "Safe", {0, 0, 10, 10});
    safe.GetComponent<engine::RectTransform>()->followsSafeArea = true;

    // A 21:9 phone (2520 x 1080 pixels) with a notch on the left.
    Canvas::SetScreenMetrics({{2520, 1080}, 0.0f, {90, 0, 0, 30}});
    // The scale is 1 here, so units equal pixels. The size delta is added to the anchored span:
    // 2520 - 40 = 2480, and the centred pivot leaves 20 on either side. Both vertical anchors and
    // the pivot sit at the top, so the bar reaches from 960 up to 1080.
    const engine::UIRect barRect = rect.rect();
    EXPECT_FLOAT_EQ(barRect.x, 20);
    EXPECT_FLOAT_EQ(barRect.w, 2480);
    EXPECT_FLOAT_EQ(barRect.y, 1080 - 120);
    const engine::UIRect safeRect = safe.GetComponent<engine::RectTransform>()->rect();
    EXPECT_FLOAT_EQ(safeRect.x, 90);
    EXPECT_FLOAT_EQ(safeRect.w, 2520 - 90);
    EXPECT_FLOAT_EQ(safeRect.h, 1080 - 30);
    // Screen pixels are canvas units times the scale.
    Canvas::SetScreenMetrics({{1280, 720}, 0.0f, {}});
    // The scale is now 720 / 1080, so the bar's 1880 units are about 1253 pixels wide and its
    // upper edge still meets the screen's at 720.
    const engine::UIRect pixels = rect.screenRect();
    EXPECT_NEAR(pixels.w, (1920 - 40) * (720.0f / 1080.0f), 1e-3);
    EXPECT_NEAR(pixels.y + pixels.h, 720, 1e-3);
}

TEST_F(CanvasTest, AnElementFollowsItsTreeWhenItMovesOrGainsACanvas) {
    engine::GameObject& left = Element(canvasObject(), "Left", {0, 0, 400, 400});
    engine::GameObject& right = Element(canvasObject(), "Right", {1000, 200, 400, 400});
    engine::GameObject& item = Element(left, "Item", {10, 20, 50, 60});
    auto& rect = *item.GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect.rect().x, 10);
    EXPECT_EQ(rect.canvas(), mCanvas);

    // The item keeps its offset from the parent, not its place on the screen: 1000 + 10 = 1010
    // across and 200 + 20 = 220 up.
    item.SetParent(&right);
    EXPECT_FLOAT_EQ(rect.rect().x, 1010);
    EXPECT_FLOAT_EQ(rect.rect().y, 220);

    // A second canvas with half the reference size: twice the scale.
    engine::GameObject& otherObject = scene().CreateObject("Other");
    otherObject.AddComponent<engine::RectTransform>();
    auto& other = otherObject.AddComponent<Canvas>();
    other.referenceResolution = {960.0f, 540.0f};
    item.SetParent(&otherObject);
    EXPECT_EQ(rect.canvas(), &other);
    EXPECT_FLOAT_EQ(rect.screenRect().x, 20);

    // A canvas added on the element itself makes it the root of its own screen.
    item.AddComponent<Canvas>();
    EXPECT_EQ(rect.parentRectTransform(), nullptr);
    // The width is counted in the new canvas's own units, with its default reference, and no
    // longer in the 960-unit ones of the canvas above.
    EXPECT_FLOAT_EQ(rect.rect().w, 1920);
}

}  // namespace

// A screen takes its compact measures on a dense phone's short or narrow
// canvas before its layouts run, also while a picture of another size is
// drawn, and its roomy ones again after.
TEST_F(CanvasTest, AShortScreenSwitchTellsWhenTheCanvasIsShortOrNarrow) {
    // The touch target is what makes a dense phone's canvas small. The plain fit of 2400 x 1080
    // would stay 1080 units high, well above the 800 set below.
    mCanvas->minTouchTarget = 88.0f;
    engine::GameObject& screen = Element(canvasObject(), "Screen", {0, 0, 10, 10});
    auto& measures = screen.AddComponent<engine::ShortScreenSwitch>();
    measures.belowHeight = 800.0f;
    measures.belowWidth = 900.0f;
    std::vector<std::pair<bool, bool>> told;
    measures.apply = [&told](bool isShort, bool isNarrow) { told.emplace_back(isShort, isNarrow); };

    Canvas::RebuildAllLayouts();  // 1920 x 1080, density unknown: roomy
    Canvas::RebuildAllLayouts();  // unchanged: not told again
    {
        // The drawing size lasts as long as this object, so it needs a name: an unnamed temporary
        // would be gone before the checks.
        const Canvas::DrawingSize phone({2400, 1080}, 400.0f);  // about 1490 x 670 units
        EXPECT_TRUE(measures.isShort());
        EXPECT_FALSE(measures.isNarrow());
    }
    {
        const Canvas::DrawingSize upright({1080, 2400}, 400.0f);  // about 670 x 1490 units
        EXPECT_TRUE(measures.isNarrow());
    }
    { const Canvas::DrawingSize portrait({600, 1000}); }  // the text floor alone: 1115 x 1858, roomy
    // The first rebuild tells the first pair, and each phone adds one pair on entering its scope
    // and one on leaving it. The repeated rebuild and the portrait picture add none, since 1115 x
    // 1858 is above both limits and nothing changes.
    const std::vector<std::pair<bool, bool>> expected = {
        {false, false}, {true, false}, {false, false}, {false, true}, {false, false}};
    EXPECT_EQ(told, expected);
}
