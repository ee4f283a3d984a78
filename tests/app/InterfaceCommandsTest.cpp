// The console's `ui` and `press` on a small screen of themed controls: a
// press goes through the event system like a tap, and every refusal names
// its reason.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Console/Console.h"
#include "app/ConsoleTestSupport.h"
#include "app/GameRuntime.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Theme.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Localization/InterfaceTextLocalization.h"
#include "game/UI/Village/DynamicText.h"

namespace app {
namespace {

using engine::GameObject;
using engine::UIBuilder;

// Counts the clicks of the screen's buttons by path ending.
struct Clicks {
    // The key is the button's own name, so Left/Save and Right/Save share "Save". List rows are
    // counted under "Rows/" and their number.
    std::map<std::string, int> byName;
    // Kept beside the counts because the handlers write into byName by reference.
    std::vector<engine::Subscription> subscriptions;
};

// The name doubles as the caption, which is why ui reports the text "Ok" for the button Ok. The
// handler copies the name, since the argument may be a temporary gone long before a press, but
// refers to clicks, which therefore has to outlive the button.
engine::Button& CountedButton(GameObject& parent, const std::string& name, engine::UIRect at, Clicks& clicks) {
    engine::Button& button = UIBuilder::CreateButton(parent, name, name);
    button.gameObject().GetComponent<engine::RectTransform>()->SetLayoutRect(at);
    clicks.subscriptions.push_back(button.onClick.Subscribe([&clicks, name] { ++clicks.byName[name]; }));
    return button;
}

// A bare parent whose name becomes one step in the paths of the controls built in it. That is what
// makes two buttons named Save distinct.
GameObject& Area(GameObject& parent, const std::string& name, engine::UIRect at) {
    engine::RectTransform& rect = UIBuilder::CreateElement(parent, name);
    rect.SetLayoutRect(at);
    return rect.gameObject();
}

//   Screen/Ok, Screen/Greyed (not interactable), Left/Save and Right/Save,
//   Popup (a group that is not interactable) with Popup/Yes, Hidden/Secret,
//   Covered under the blocking Curtain, a Label, a Volume slider, a Lamp
//   toggle, and a List of 20 rows, 0..19, of which the first few show;
//   Title (keyed BUILD), Count (written by code) and Agree (a button whose
//   label is keyed YES).
void BuildScreen(engine::Scene& scene, Clicks& clicks) {
    GameObject& canvas = UIBuilder::CreateCanvas(scene, "Canvas").gameObject();
    GameObject& screen = Area(canvas, "Screen", {0, 0, 1920, 1080});
    // Apart from Covered and the Curtain, the rectangles on this screen are laid out clear of each
    // other. A new control placed over an existing one could turn its press into a "covered by"
    // refusal.
    CountedButton(screen, "Ok", {100, 100, 300, 96}, clicks);
    CountedButton(screen, "Greyed", {100, 220, 300, 96}, clicks).SetInteractable(false);
    CountedButton(Area(screen, "Left", {500, 100, 300, 96}), "Save", {0, 0, 300, 96}, clicks);
    CountedButton(Area(screen, "Right", {500, 220, 300, 96}), "Save", {0, 0, 300, 96}, clicks);
    GameObject& hidden = Area(screen, "Hidden", {900, 100, 300, 96});
    CountedButton(hidden, "Secret", {0, 0, 300, 96}, clicks);
    // Switched off on the parent, not on Secret, so the refusal has to look up the tree to name
    // "Hidden" as the cause.
    hidden.SetActive(false);
    CountedButton(screen, "Covered", {900, 220, 300, 96}, clicks);
    // The curtain spans x 850 to 1250 and y 200 to 350, which takes in the whole of Covered at x
    // 900 to 1200 and y 220 to 316. It is created after Covered and lies on top of it.
    UIBuilder::CreatePanel(screen, "Curtain").gameObject().GetComponent<engine::RectTransform>()->SetLayoutRect(
        {850, 200, 400, 150});
    // The colour tag is there so that a test can tell displayed text from stored text: ui must
    // answer "Wood 3/5" without the markup.
    UIBuilder::CreateText(screen, "Label", "<color=#8B1E1EFF>Wood 3/5</color>")
        .gameObject().GetComponent<engine::RectTransform>()->SetLayoutRect({100, 340, 300, 50});
    engine::Slider& volume = UIBuilder::CreateSlider(screen, "Volume");
    volume.gameObject().GetComponent<engine::RectTransform>()->SetLayoutRect({100, 420, 400, 88});
    volume.SetValueWithoutNotify(0.25f);
    UIBuilder::CreateToggle(screen, "Lamp", "Lamp").gameObject().GetComponent<engine::RectTransform>()->SetLayoutRect(
        {100, 540, 400, 96});

    engine::ScrollView& list = UIBuilder::CreateScrollList(screen, "List", "Rows");
    list.gameObject().GetComponent<engine::RectTransform>()->SetLayoutRect({1300, 100, 500, 400});
    // Rows are named by bare numbers under the list's content, so row 17 has the path
    // Canvas/Screen/List/Viewport/Rows/17 and is pressed as "Rows/17".
    for (int row = 0; row < 20; ++row) {
        const std::string name = std::to_string(row);
        engine::Button& entry = UIBuilder::CreateButton(list.content->gameObject(), name, "Row " + name, "row");
        clicks.subscriptions.push_back(entry.onClick.Subscribe([&clicks, name] { ++clicks.byName["Rows/" + name]; }));
    }

    engine::UIText& title = UIBuilder::CreateText(screen, "Title", "");
    title.gameObject().GetComponent<engine::RectTransform>()->SetLayoutRect({100, 660, 300, 50});
    title.gameObject().AddComponent<game::InterfaceTextLocalization>().myType = game::InterfaceElements::BUILD;
    engine::UIText& count = UIBuilder::CreateText(screen, "Count", "12");
    count.gameObject().GetComponent<engine::RectTransform>()->SetLayoutRect({100, 720, 300, 50});
    // The name given here comes back from ui as "writtenBy", in place of a localization key.
    count.gameObject().AddComponent<game::DynamicText>("ResourceUI");
    engine::Button& agree = CountedButton(screen, "Agree", {100, 780, 300, 96}, clicks);
    // A button's caption is a child object named Label, so the localization goes on that child. In
    // the ui answer it appears under Agree itself.
    agree.gameObject().Find("Label")->AddComponent<game::InterfaceTextLocalization>().myType = game::InterfaceElements::YES;

    GameObject& popup = Area(canvas, "Popup", {600, 700, 700, 300});
    // Only the group is switched off and Yes keeps its own setting, so both the refusal and the
    // reported state must take the parent group into account.
    popup.AddComponent<engine::UIGroup>().interactable = false;
    CountedButton(popup, "Yes", {50, 100, 300, 96}, clicks);
}

class InterfaceCommandsTest : public apptest::ConsoleFixture {
protected:
    InterfaceCommandsTest() : ConsoleFixture("ui") {}
    void SetUp() override {
        ConsoleFixture::SetUp();
        Start();
        mRuntime->engine().scenes().Register("InterfaceTest", [this](engine::Scene& scene) { BuildScreen(scene, mClicks); });
        // The boot scene moves on to the menu first; then the test screen replaces it.
        ASSERT_EQ(Send(R"({"cmd":"until","scene":"MainMenu","max_seconds":5})")["met"], true);
        ASSERT_EQ(Send(R"({"cmd":"load_scene","name":"InterfaceTest"})")["scene"], "InterfaceTest");
    }
    nlohmann::json Press(const std::string& path) {
        return Send(nlohmann::json{{"cmd", "press"}, {"path", path}}.dump());
    }
    nlohmann::json Control(const std::string& path) {
        const nlohmann::json answer = Send(R"({"cmd":"ui"})");
        for (const nlohmann::json& control : answer["controls"]) {
            if (control["path"] == path) return control;
        }
        return nullptr;
    }

    Clicks mClicks;
};

TEST_F(InterfaceCommandsTest, PressRefusesNamingTheReasonAndClicksNothing) {
    struct Case {
        const char* path;
        const char* mentions;
    };
    // Paths are matched by their ending, in whole names. "Save" fits two buttons and is refused
    // with both full paths, whereas "Label" fits just the text element, although buttons have a
    // child of that name: a caption is not a control of its own.
    const Case cases[] = {
        {"Nowhere", "no control shown has a path ending in \"Nowhere\""},
        {"k", "no control shown"},  // whole names only: "Ok" does not end with the name "k"
        {"Secret", "\"Canvas/Screen/Hidden/Secret\" is hidden (\"Hidden\" is not shown)"},
        {"Greyed", "\"Canvas/Screen/Greyed\" is not interactable"},
        {"Yes", "its group \"Canvas/Popup\" is not interactable"},
        {"Save", "ambiguous: 2 controls end with it (\"Canvas/Screen/Left/Save\", \"Canvas/Screen/Right/Save\")"},
        {"Label", "is a Text, which cannot be pressed"},
        {"Covered", "\"Canvas/Screen/Covered\" is covered by \"Canvas/Screen/Curtain\""},
        {"", "must not be empty"},
    };
    for (const Case& c : cases) {
        const nlohmann::json answer = Press(c.path);
        EXPECT_EQ(answer["ok"], false) << c.path;
        EXPECT_NE(answer.value("error", "").find(c.mentions), std::string::npos) << c.path << ": " << answer.dump();
    }
    // Leaving the path out is a fault of the command and has its own message, apart from the empty
    // path above.
    EXPECT_EQ(Send(R"({"cmd":"press"})")["error"], "missing field \"path\"");
    // A first click adds an entry to the map, so an empty map shows that none of the refused
    // presses reached a counted button.
    EXPECT_TRUE(mClicks.byName.empty());
}

TEST_F(InterfaceCommandsTest, PressTapsThroughTheEventSystemAndScrollsAListToReachARow) {
    // The ending is enough to find the button, and the answer gives back the full path it was
    // resolved to.
    const nlohmann::json answer = Press("Screen/Ok");
    EXPECT_EQ(answer["ok"], true) << answer.dump();
    EXPECT_EQ(answer["path"], "Canvas/Screen/Ok");
    EXPECT_EQ(mClicks.byName["Ok"], 1);
    // A tap focuses what it pressed.
    EXPECT_EQ(Control("Canvas/Screen/Ok")["selected"], true);
    // One more name settles what "Save" alone left ambiguous. The two buttons share a counter, so
    // a count of 1 also rules out that both were clicked.
    EXPECT_EQ(Press("Left/Save")["ok"], true);
    EXPECT_EQ(mClicks.byName["Save"], 1);

    const std::string row = "Canvas/Screen/List/Viewport/Rows/17";
    // A row scrolled out of view is still listed, with "visible" false, unlike controls in a
    // hidden subtree, which are left out.
    EXPECT_EQ(Control(row)["visible"], false);
    EXPECT_EQ(Press("Rows/17")["ok"], true);
    EXPECT_EQ(mClicks.byName["Rows/17"], 1);
    EXPECT_EQ(Control(row)["visible"], true);
    EXPECT_EQ(Control("Canvas/Screen/List/Viewport/Rows/0")["visible"], false);
    // The list's value is its scroll position. Bringing row 17 of 0 to 19 into view takes it past
    // the middle, which is also why row 0 is no longer visible.
    EXPECT_GT(Control("Canvas/Screen/List")["value"].get<double>(), 0.5);

    // A toggle flips; its value and its slider neighbour's are reported.
    EXPECT_EQ(Control("Canvas/Screen/Lamp")["value"], false);
    EXPECT_EQ(Press("Lamp")["ok"], true);
    EXPECT_EQ(Control("Canvas/Screen/Lamp")["value"], true);
    // Still the quarter set when the screen was built: pressing the toggle left the slider alone.
    EXPECT_NEAR(Control("Canvas/Screen/Volume")["value"].get<double>(), 0.25, 1e-6);
}

TEST_F(InterfaceCommandsTest, UiListsWhatIsShownAsItIsDisplayed) {
    const nlohmann::json controls = Send(R"({"cmd":"ui"})")["controls"];
    std::vector<std::string> paths;
    for (const nlohmann::json& control : controls) paths.push_back(control["path"]);
    // Hidden subtrees are left out; a control's labels are its text, not controls of their own.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "Canvas/Screen/Hidden/Secret"), 0);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "Canvas/Screen/Ok/Label"), 0);
    const nlohmann::json ok = Control("Canvas/Screen/Ok");
    EXPECT_EQ(ok["kind"], "Button");
    EXPECT_EQ(ok["text"], "Ok");
    EXPECT_EQ(ok["visible"], true);
    EXPECT_EQ(ok["interactable"], true);
    // Nothing has been pressed on this fresh screen; the same field turns true after a tap.
    EXPECT_EQ(ok["selected"], false);
    // A button has no value and answers null, where a slider gives a number and a toggle a bool.
    EXPECT_TRUE(ok["value"].is_null());
    EXPECT_EQ(Control("Canvas/Screen/Label")["text"], "Wood 3/5");
    EXPECT_EQ(Control("Canvas/Screen/Greyed")["interactable"], false);
    // Yes is interactable by its own setting. The false comes from Popup's group, so ui reports
    // the state that counts for a press.
    EXPECT_EQ(Control("Canvas/Popup/Yes")["interactable"], false);
    EXPECT_EQ(Control("Canvas/Screen/Volume")["kind"], "Slider");
    EXPECT_EQ(Control("Canvas/Screen/Lamp")["kind"], "Toggle");
    EXPECT_EQ(Control("Canvas/Screen/List")["kind"], "ScrollView");
}

// Each label tells where its text comes from: a text element its component
// and key (or the code that writes it), a control one entry per label;
// a label that names nothing answers null, so a walk can find it.
TEST_F(InterfaceCommandsTest, UiReportsTheLocalizationOfEveryLabel) {
    const nlohmann::json keyed = {{"component", "InterfaceTextLocalization"}, {"key", "BUILD"}};
    EXPECT_EQ(Control("Canvas/Screen/Title")["localization"], keyed);
    EXPECT_EQ(Control("Canvas/Screen/Count")["localization"],
              (nlohmann::json{{"component", "DynamicText"}, {"writtenBy", "ResourceUI"}}));
    EXPECT_TRUE(Control("Canvas/Screen/Label")["localization"].is_null());
    const nlohmann::json agree = Control("Canvas/Screen/Agree");
    // The size is asserted first because reading index 0 of an empty constant array is undefined.
    ASSERT_EQ(agree["localization"].size(), 1u) << agree.dump();
    EXPECT_EQ(agree["localization"][0], (nlohmann::json{{"component", "InterfaceTextLocalization"}, {"key", "YES"}}));
    // One label without localization gives an array holding one null, which differs from the plain
    // null that the list answers.
    EXPECT_EQ(Control("Canvas/Screen/Ok")["localization"], nlohmann::json::array({nullptr}));
    EXPECT_TRUE(Control("Canvas/Screen/List")["localization"].is_null());
}

// The layout check on the small screen: on the reference screen only the
// button under the curtain is at fault (its name is drawn over); in a
// portrait window the canvas keeps text legible and the list, laid out for a
// landscape screen, runs off its right edge.
TEST_F(InterfaceCommandsTest, LayoutReportsDrawnSizesRectanglesAndWhatAPlayerWouldFindWrong) {
    const auto faultsAbout = [](const nlohmann::json& answer, const std::string& path) {
        int found = 0;
        for (const nlohmann::json& fault : answer["faults"]) found += fault.get<std::string>().rfind(path, 0) == 0;
        return found;
    };
    const nlohmann::json wide = Send(R"({"cmd":"layout","width":1920,"height":1080})");
    ASSERT_EQ(wide["ok"], true) << wide.dump();
    EXPECT_FLOAT_EQ(wide["scale"].get<float>(), 1.0f);
    ASSERT_EQ(wide["faults"].size(), 1u) << wide["faults"].dump();
    EXPECT_NE(wide["faults"][0].get<std::string>().find("\"Covered\" is drawn over by Canvas/Screen/Curtain"),
              std::string::npos);
    bool sawOk = false;
    for (const nlohmann::json& control : wide["controls"]) {
        if (control["path"] != "Canvas/Screen/Ok") continue;
        sawOk = true;
        EXPECT_FLOAT_EQ(control["x"].get<float>(), 100.0f);
        EXPECT_FLOAT_EQ(control["w"].get<float>(), 300.0f);
    }
    EXPECT_TRUE(sawOk);
    for (const nlohmann::json& text : wide["texts"]) EXPECT_GE(text["pixels"].get<float>(), 14.0f) << text.dump();

    const nlohmann::json portrait = Send(R"({"cmd":"layout","width":600,"height":1000})");
    ASSERT_EQ(portrait["ok"], true);
    EXPECT_NEAR(portrait["scale"].get<float>() * engine::Theme::Get().metric("minTextSize"), 14.0f, 1e-3f);
    EXPECT_EQ(faultsAbout(portrait, "Canvas/Screen/List: the ScrollView"), 1) << portrait["faults"].dump();
    EXPECT_EQ(faultsAbout(portrait, "Canvas/Screen/Ok"), 0) << "at the left, it stays on screen";

    // The real screen is laid out as before once the check is done.
    EXPECT_EQ(Send(R"({"cmd":"layout","width":1920,"height":1080})")["faults"], wide["faults"]);
    for (const char* wrong : {R"({"cmd":"layout","width":0,"height":1000})", R"({"cmd":"layout","dpi":0})",
                              R"({"cmd":"layout","width":"wide"})"}) {
        EXPECT_EQ(Send(wrong)["ok"], false) << wrong;
    }
}

}  // namespace
}  // namespace app
