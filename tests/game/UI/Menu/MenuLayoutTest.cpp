// The first screen's buttons stand on a plate of their own, clear of the
// scenery behind them.

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIInspector.h"
#include "game/UI/Menu/MenuTestScene.h"

namespace game {
namespace {

// Checks by geometry that the first screen's buttons lie within the plate behind them. The test
// opens the menu, finds the Start and QuitGame buttons by the end of their paths and compares
// their rectangles with the plate's.
class MenuLayoutTest : public menutest::MenuTest {
protected:
    static engine::GameObject* Object(const std::string& path) {
        for (const engine::UIControlInfo& control : engine::UIInspector::ListControls()) {
            if (engine::UIInspector::PathEndsWith(control.path, path)) return control.object;
        }
        return nullptr;
    }
};

TEST_F(MenuLayoutTest, TheMenuButtonsStandOnAPlateOfTheirOwn) {
    OpenMenu();
    Frames(300);  // the buttons have slid in
    engine::GameObject* start = Object("Buttons/Start");
    engine::GameObject* quit = Object("Buttons/QuitGame");
    ASSERT_NE(start, nullptr);
    ASSERT_NE(quit, nullptr);
    // The plate is looked up from the parent of the Buttons group, two levels above Start.
    engine::GameObject* plate = start->parent()->parent()->Find("ButtonsPlate");
    ASSERT_NE(plate, nullptr);
    const engine::UIRect under = plate->GetComponent<engine::RectTransform>()->rect();
    for (engine::GameObject* button : {start, quit}) {
        const engine::UIRect at = button->GetComponent<engine::RectTransform>()->rect();
        // Touching edges are allowed: a button from x 100 to 400 fits a plate that spans exactly
        // 100 to 400.
        EXPECT_GE(at.x, under.x);
        EXPECT_GE(at.y, under.y);
        EXPECT_LE(at.x + at.w, under.x + under.w);
        EXPECT_LE(at.y + at.h, under.y + under.h);
    }
}

}  // namespace
}  // namespace game
