/*
 * Checks which element a point on the screen hits, given tree order, canvas order, hidden objects,
 * groups, labels and clipping. Tests lay overlapping panels on the shared canvas and cast a point
 * at them. A hit carries the object struck, and also the control and the scroll view it belongs
 * to, which the last two tests read.
 */
#include "engine/UI/UIHitTester.h"

#include <gtest/gtest.h>

#include "engine/UI/ScrollView.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIText.h"
#include "engine/UI/UITestSupport.h"

namespace {

using engine::GameObject;
using engine::UIHitTester;

class UIHitTesterTest : public uitest::UITest {
protected:
    // Keeps just the struck object, null when nothing is hit; tests that need the control or the
    // scroll view call Raycast themselves.
    GameObject* HitAt(float x, float y) { return UIHitTester::Raycast({x, y}).object; }
};

TEST_F(UIHitTesterTest, TheTopMostElementUnderThePointerWins) {
    GameObject& back = Panel(canvasObject(), "Back", {100, 100, 400, 400});
    // Places are relative to the parent, so the child covers 150 to 250 on the screen.
    GameObject& child = Panel(back, "Child", {50, 50, 100, 100});
    GameObject& later = Panel(canvasObject(), "Later", {300, 300, 400, 400});

    struct Case {
        float x, y;
        GameObject* expected;
    };
    // Back covers 100 to 500 and Later 300 to 700 both ways, so 350, 350 lies in both and tree
    // order has to decide.
    const Case cases[] = {
        {120, 120, &back},     // only the back panel
        {175, 175, &child},    // a child lies above its parent
        {350, 350, &later},    // a later sibling lies above an earlier one and its children
        {650, 650, &later},    // only the later panel
        {50, 50, nullptr},     // nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitAt(c.x, c.y), c.expected) << "at " << c.x << "," << c.y;
    }
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUIObject(175, 175));
    EXPECT_FALSE(engine::EventSystem::IsPointerOverUIObject(50, 50));
}

TEST_F(UIHitTesterTest, AHigherCanvasIsHitFirstWhateverItsCreationOrder) {
    GameObject& over = scene().CreateObject("Popup");
    over.AddComponent<engine::RectTransform>();
    over.AddComponent<engine::Canvas>().sortOrder = 5;
    GameObject& popup = Panel(over, "Dialog", {0, 0, 500, 500});
    // The popup's canvas has order 5 and was created second. With 10 the older canvas wins and
    // with 0 it loses, so the order value decides and not the age.
    mCanvas->sortOrder = 10;
    GameObject& hud = Panel(canvasObject(), "Hud", {0, 0, 500, 500});
    EXPECT_EQ(HitAt(10, 10), &hud);
    mCanvas->sortOrder = 0;
    EXPECT_EQ(HitAt(10, 10), &popup);
}

TEST_F(UIHitTesterTest, HiddenSubtreesAndNonBlockingGroupsLetPressesThrough) {
    GameObject& back = Panel(canvasObject(), "Back", {0, 0, 800, 800});
    // Both trees are added after Back and cover it, so they would take the press if they counted.
    GameObject& hiddenParent = Panel(canvasObject(), "Hidden", {0, 0, 800, 800});
    Panel(hiddenParent, "InsideHidden", {0, 0, 800, 800});
    hiddenParent.SetActive(false);
    GameObject& overlay = Panel(canvasObject(), "Overlay", {0, 0, 800, 800});
    Panel(overlay, "InsideOverlay", {0, 0, 800, 800});
    auto& group = overlay.AddComponent<engine::UIGroup>();
    // The setting also covers the group's descendants: the panel inside the overlay lets the press
    // through as well.
    group.blocksRaycasts = false;

    EXPECT_EQ(HitAt(400, 400), &back);
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUIObject(400, 400));
    // A blocking group, even a transparent or non-interactable one, stops the press.
    group.blocksRaycasts = true;
    group.alpha = 0.0f;
    group.interactable = false;
    // The inner panel answers because a child lies above its parent.
    EXPECT_EQ(HitAt(400, 400)->name(), "InsideOverlay");
}

TEST_F(UIHitTesterTest, LabelsDoNotCatchPressesAndTheControlAboveAnswers) {
    int clicks = 0;
    engine::Button& button = CountingButton(canvasObject(), "Ok", {100, 100, 300, 100}, clicks);
    GameObject& label = Element(button.gameObject(), "Label", {0, 0, 300, 100});
    // The label covers the button's whole face, and the point tested at 250, 150 is on the label
    // but clear of the icon, which spans 110 to 160.
    label.AddComponent<engine::UIText>("Ok");
    GameObject& icon = Panel(button.gameObject(), "Icon", {10, 10, 50, 50});

    const engine::UIHit onLabel = UIHitTester::Raycast({250, 150});
    EXPECT_EQ(onLabel.object, &button.gameObject());
    const engine::UIHit onIcon = UIHitTester::Raycast({120, 120});
    EXPECT_EQ(onIcon.object, &icon);
    // The icon has an image and is struck itself, while the control is found by going up to the
    // button that holds it.
    EXPECT_EQ(onIcon.selectable, &button);
}

TEST_F(UIHitTesterTest, AScrollViewportClipsTheHitsOfItsContent) {
    GameObject& list = Element(canvasObject(), "List", {100, 100, 400, 200});
    auto& scroll = list.AddComponent<engine::ScrollView>();
    GameObject& viewport = Element(list, "Viewport", {0, 0, 400, 200});
    // Clipping is switched on by hand because this viewport is a bare element.
    viewport.GetComponent<engine::RectTransform>()->clipsChildren = true;
    GameObject& content = Element(viewport, "Content", {0, 0, 400, 1000});
    // On the screen the row covers y 350 to 450 and the viewport ends at 300, so the first cast at
    // 400 is inside the row but outside the clip.
    GameObject& row = Panel(content, "Row", {0, 250, 400, 100});  // below the viewport
    scroll.viewport = viewport.GetComponent<engine::RectTransform>();
    scroll.content = content.GetComponent<engine::RectTransform>();

    const engine::UIHit below = UIHitTester::Raycast({200, 400});
    EXPECT_EQ(below.object, nullptr);
    // An offset of 200 moves the row up to 150 to 250, and the cast at y 200 now finds it inside
    // the viewport.
    scroll.SetOffset({0, 200});
    const engine::UIHit scrolled = UIHitTester::Raycast({200, 200});
    EXPECT_EQ(scrolled.object, &row);
    EXPECT_EQ(scrolled.scrollView, &scroll);
}

}  // namespace
