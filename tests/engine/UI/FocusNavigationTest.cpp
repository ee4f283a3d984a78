/*
 * Checks how focus travels between on-screen controls when direction keys, a virtual button and
 * Submit arrive through the input layer. The fixture lays nine buttons on the shared canvas and
 * logs their focus changes, so a test can compare the name of the focused object or the order of
 * gains and losses. A simulated key press runs one frame while the key is down, so its effect can
 * be read straight after the call.
 */
#include <gtest/gtest.h>

#include "engine/UI/FocusNavigator.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UITestSupport.h"

namespace {

using engine::Button;
using engine::MoveDirection;

// A 3 x 3 grid of buttons, "r<row>c<column>", 200 wide and 100 high with
// gaps, plus focus callbacks written into a journal.
class FocusNavigationTest : public uitest::UITest {
protected:
    FocusNavigationTest() {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const std::string name = "r" + std::to_string(row) + "c" + std::to_string(column);
                // Columns start at x 300, 560 and 820 and rows at y 200, 350 and 500, which leaves
                // gaps of 60 across and 50 down.
                Button& button = CountingButton(canvasObject(), name,
                                                {300.0f + 260.0f * column, 200.0f + 150.0f * row, 200, 100}, mClicks);
                // The name is captured by value because the loop's string ends with each pass. A
                // plus marks focus gained, a minus focus lost.
                mSubscriptions.push_back(button.onSelect.Subscribe([this, name] { mJournal.push_back("+" + name); }));
                mSubscriptions.push_back(button.onDeselect.Subscribe([this, name] { mJournal.push_back("-" + name); }));
                mGrid[row][column] = &button;
            }
        }
    }
    std::string Focused() const {
        return mEvents->selected() ? mEvents->selected()->gameObject().name() : std::string("none");
    }

    Button* mGrid[3][3] = {};
    int mClicks = 0;
    std::vector<std::string> mJournal;
};

TEST_F(FocusNavigationTest, DirectionsMoveAlongRowsAndColumnsAndStopAtTheEdges) {
    struct Case {
        int row, column;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {0, 0, "Right", "r0c1"}, {0, 0, "Down", "r1c0"}, {0, 0, "Left", "r0c0"}, {0, 0, "Up", "r0c0"},
        {1, 1, "Up", "r0c1"},    {1, 1, "Down", "r2c1"}, {1, 1, "Left", "r1c0"}, {1, 1, "Right", "r1c2"},
        {2, 2, "Right", "r2c2"}, {2, 2, "Down", "r2c2"}, {0, 2, "Down", "r1c2"}, {2, 0, "Up", "r1c0"},
    };
    for (const Case& c : cases) {
        // Selecting the start directly keeps a case independent of where the last one ended.
        mGrid[c.row][c.column]->Select();
        Key(c.key);
        EXPECT_EQ(Focused(), c.expected) << "from r" << c.row << "c" << c.column << " " << c.key;
    }
}

TEST_F(FocusNavigationTest, FocusSkipsGreyedAndHiddenControlsAndSubmitClicksTheFocusedOne) {
    Key("Down");  // nothing focused: the top-left control takes the focus
    EXPECT_EQ(Focused(), "r0c0");
    // With r0c1 greyed and r0c2 hidden, nothing in the top row can take the focus, so Right has to
    // reach into the row below.
    mGrid[0][1]->SetInteractable(false);
    mGrid[0][2]->gameObject().SetActive(false);
    Key("Right");
    EXPECT_EQ(Focused(), "r1c1") << "the nearest control ahead that can take the focus";
    Submit();
    EXPECT_EQ(mClicks, 1);
    // The loss is logged before the gain, and the two skipped buttons do not appear at all.
    EXPECT_EQ(mJournal, (std::vector<std::string>{"+r0c0", "-r0c0", "+r1c1"}));

    // Hiding the focused control takes its focus away.
    mGrid[1][1]->gameObject().SetActive(false);
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(mJournal.back(), "-r1c1");
    // The gamepad's d-pad arrives as virtual buttons of the same names.
    engine::Input::ButtonDown("Down");
    Frames(1);
    engine::Input::ButtonUp("Down");
    EXPECT_EQ(Focused(), "r0c0");
}

TEST_F(FocusNavigationTest, AFocusedSliderTakesLeftAndRightButNotUpAndDown) {
    // The slider spans y 700 to 760, below the grid's last row, which ends at 600. Its centre at x
    // 650 is closest to r2c1, centred at 660.
    engine::GameObject& object = Panel(canvasObject(), "Volume", {300, 700, 700, 60});
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetValue(0.5f);
    slider.Select();
    Key("Right");
    Key("Right");
    // Two presses take 0.5 to 0.7, so one press is worth 0.1.
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
    Key("Left");
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
    Key("Up");
    EXPECT_EQ(Focused(), "r2c1");
}

}  // namespace
