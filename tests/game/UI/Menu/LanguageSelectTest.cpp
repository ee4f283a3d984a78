// The options' language list in the real main menu: opening it stores the
// language in force, a choice marks its entry and refreshes every text
// component in a fixed order, Persian and back again restores the screen,
// and it works with a gamepad as the rest of the menu does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Text/RtlFix.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Localization/ChangeFont.h"
#include "game/Localization/InterfaceTextLocalization.h"
#include "game/UI/Menu/LaguageSelect.h"
#include "MenuTestScene.h"

namespace {

using game::InterfaceElements;
using game::LaguageSelect;
using game::Languages;
using game::LocalizationController;

// Drives the language list through the built main menu and checks what a choice leaves behind in
// the controller, the store and the text components. Most tests open the menu, go through Options
// to the list and then press an entry; two also call SelectLanguage directly, to read its log
// lines or to run it in a scene with no menu. The controller, the store and the log are shared
// state, so the tests set the language or empty the log before the step they judge.
class LanguageSelectTest : public menutest::MenuTest {
protected:
    void OpenLanguageList() {
        Press("FirstScreen/Buttons/Options");
        Press("Options/Panel/Language");
    }
    LaguageSelect& list() { return *mEngine.scenes().active()->Find("MenuCanvas/Language")->GetComponent<LaguageSelect>(); }
    engine::GameObject& Object(const std::string& path) { return *mEngine.scenes().active()->Find(path); }
    engine::UIText& Text(const std::string& path) { return *Object(path).GetComponent<engine::UIText>(); }
    static LocalizationController& controller() { return *LocalizationController::GetInstance(); }
    std::string Interface(InterfaceElements key) { return controller().GetLocalizedInterface(key); }

    // How the entries are marked: the chosen one and the others.
    void ExpectMarked(Languages chosen) {
        // The entries' pictures and texts stand in the order of the language enum, so the chosen
        // language's index names the one entry that must look selected. The others must all look
        // unselected, which also catches a mark left on the previous choice.
        for (std::size_t i = 0; i < LaguageSelect::kLanguageCount; ++i) {
            const bool selected = i == game::Index(chosen);
            EXPECT_EQ(list().languageSprite[i]->sprite, selected ? list().selectedSprite : list().notSelectedSprite) << i;
            EXPECT_EQ(list().languagetexts[i]->color.r, (selected ? list().selectedColor : list().notSelectedColor).r) << i;
        }
    }
};

TEST_F(LanguageSelectTest, OpeningTheListStoresTheLanguageInForceAndMarksItsEntry) {
    // The fixture has already stored English. Without this deletion the key would be there before
    // the list opens, and the test could not tell that opening it does the storing.
    store().DeleteKey(LocalizationController::kLanguagePreference);
    OpenMenu();
    Press("FirstScreen/Buttons/Options");
    // Opening the options alone must not write the preference; only the next press, on the
    // language button, does.
    EXPECT_FALSE(store().HasKey(LocalizationController::kLanguagePreference));
    Press("Options/Panel/Language");
    EXPECT_EQ(store().GetInt(LocalizationController::kLanguagePreference, -1), static_cast<int>(Languages::English));
    // If both pictures were the same, the marking check below would pass whichever entry was
    // marked.
    EXPECT_NE(list().selectedSprite, list().notSelectedSprite);
    ExpectMarked(Languages::English);

    // Every entry names its language in its own script, Persian fixed for display.
    EXPECT_EQ(Shown("Languages/Japanese")->text, "日本語");
    EXPECT_EQ(Shown("Languages/French")->text, "Français");
    EXPECT_EQ(Text("MenuCanvas/Language/Panel/Languages/Persian/Label").text(), engine::RtlFix::Fix("فارسی"));
}

TEST_F(LanguageSelectTest, PersianAndBackSwitchFontsAlignmentTitleAndLabelsAtOnce) {
    OpenMenu();
    OpenLanguageList();
    // Copied before the switch, because the same lookup returns the Persian text once Persian is
    // in force.
    const std::string englishBack = Interface(InterfaceElements::BACK);
    // These references are held across both presses, so the test relies on a language change
    // updating the existing components in place rather than rebuilding the screens.
    engine::UIText& hiddenTitle = Text("MenuCanvas/QuitConfirm/Panel/Title");  // a screen not shown
    engine::UIText& action = Text("MenuCanvas/Controls/Panel/Controls/SELECT/Action");
    engine::UIText& keys = Text("MenuCanvas/Controls/Panel/Controls/SELECT/Keys");
    const engine::UIImage& logo = *Object("MenuCanvas/SafeArea/FirstScreen/Title/Logo").GetComponent<engine::UIImage>();
    const std::string defaultLogo = logo.sprite;
    const engine::UIText& tagline = Text("MenuCanvas/SafeArea/FirstScreen/Title/Tagline");
    const std::string englishTagline = tagline.text();
    // Makes sure the title really is on a hidden screen, so that the checks on it prove a change
    // reaches inactive objects too.
    ASSERT_FALSE(Object("MenuCanvas/QuitConfirm").activeSelf());

    Press("Languages/Persian");
    EXPECT_EQ(controller().GetCurrentLanguage(), Languages::Persian);
    EXPECT_EQ(store().GetInt(LocalizationController::kLanguagePreference, -1), static_cast<int>(Languages::Persian));
    ExpectMarked(Languages::Persian);
    EXPECT_EQ(Shown("Language/Panel/Back")->text, Interface(InterfaceElements::BACK));
    // The label was compared with the table just above; this shows that the table's own answer
    // changed, so an unchanged label cannot pass.
    EXPECT_NE(Interface(InterfaceElements::BACK), englishBack);
    EXPECT_EQ(hiddenTitle.text(), Interface(InterfaceElements::Quit));
    for (const engine::UIText* text : {&hiddenTitle, &action, &keys}) {
        EXPECT_EQ(text->style.font, engine::FontRole::Persian);
        EXPECT_FLOAT_EQ(text->style.lineSpacing, 0.8f);
    }
    // The two columns mirror each other: in Persian the action is anchored right and the keys
    // left, and going back to English swaps them again.
    EXPECT_EQ(action.style.anchor, engine::TextAnchor::MiddleRight);
    EXPECT_EQ(keys.style.anchor, engine::TextAnchor::MiddleLeft);
    EXPECT_NE(logo.sprite, defaultLogo);
    EXPECT_NE(logo.sprite.find("Persian"), std::string::npos);
    EXPECT_EQ(tagline.text(), controller().GetLocalizedCutscene(game::CutsceneTextParts::LightHearthglow));
    EXPECT_NE(tagline.text(), englishTagline);

    Press("Languages/English");
    EXPECT_EQ(controller().GetCurrentLanguage(), Languages::English);
    ExpectMarked(Languages::English);
    EXPECT_EQ(Shown("Language/Panel/Back")->text, englishBack);
    for (const engine::UIText* text : {&hiddenTitle, &action, &keys}) {
        EXPECT_EQ(text->style.font, engine::FontRole::Normal);
        EXPECT_FLOAT_EQ(text->style.lineSpacing, 1.4f);
    }
    EXPECT_EQ(action.style.anchor, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(keys.style.anchor, engine::TextAnchor::MiddleRight);
    // The way back must restore the exact values read before the first switch, not merely
    // something other than the Persian ones.
    EXPECT_EQ(logo.sprite, defaultLogo);
    EXPECT_EQ(tagline.text(), englishTagline);
    // The entries keep their own script's face whatever the language.
    EXPECT_EQ(Text("MenuCanvas/Language/Panel/Languages/Korean/Label").style.language, engine::TextLanguage::Korean);
    EXPECT_EQ(Text("MenuCanvas/Language/Panel/Languages/Persian/Label").style.font, engine::FontRole::Persian);
}

TEST_F(LanguageSelectTest, AChoiceRefreshesLabelsFontsTitleMovedTextsAndAlignmentsInThatOrder) {
    OpenMenu();
    OpenLanguageList();
    // Lines logged while the menu opened are thrown away first, so only the refreshes of this one
    // choice are collected. The level is raised just around the call and put back before the lines
    // are read.
    engine::Log::Drain();
    engine::Log::SetLevel(engine::LogLevel::Debug);  // the refreshes are debug lines
    list().SelectLanguage(static_cast<int>(Languages::Korean));
    engine::Log::SetLevel(engine::LogLevel::Info);
    std::vector<std::string> refreshed;
    for (const std::string& line : engine::Log::Drain()) {
        const std::size_t at = line.find("language list: refreshed ");
        // The prefix searched for is 25 characters long, so cutting there leaves the count and the
        // component's name: "language list: refreshed 1 ChangeFont" becomes "1 ChangeFont".
        if (at != std::string::npos) refreshed.push_back(line.substr(at + 25));
    }
    // The label count is taken from the scene rather than written down, so adding a label to the
    // menu does not break the test; the check for more than ten keeps it from passing on a nearly
    // empty scene.
    const auto labels = mEngine.scenes().active()->FindObjectsOfType<game::InterfaceTextLocalization>(true).size();
    ASSERT_GT(labels, 10u);
    // The alignments: two on each of the controls screen's eight rows.
    const std::vector<std::string> expected{std::to_string(labels) + " InterfaceTextLocalization", "1 ChangeFont",
                                            "1 ChangeTitleLanguage", "0 EnableDataByLanguage", "16 ChangeAlignment"};
    // Comparing whole lists checks the order as well as the counts, and a kind with no components
    // must still report its 0.
    EXPECT_EQ(refreshed, expected);
    EXPECT_EQ(Shown("Language/Panel/Back")->text, Interface(InterfaceElements::BACK));

    // Not a language: reported, and nothing changes.
    list().SelectLanguage(18);
    EXPECT_EQ(controller().GetCurrentLanguage(), Languages::Korean);
    EXPECT_TRUE(Logged("cannot select language 18"));
}

TEST_F(LanguageSelectTest, ASceneWithoutATitlePictureTakesAChange) {
    engine::GameObject& label = scene().CreateObject("Label");
    engine::UIText& text = label.AddComponent<engine::UIText>();
    label.AddComponent<game::InterfaceTextLocalization>().myType = InterfaceElements::BACK;
    scene().CreateObject("Fonts").AddComponent<game::ChangeFont>();
    engine::GameObject& host = scene().CreateObject("List");
    host.SetActive(false);
    auto& bare = host.AddComponent<LaguageSelect>();  // no entries, no title picture
    engine::Log::Drain();

    bare.SelectLanguage(static_cast<int>(Languages::French));
    EXPECT_EQ(text.text(), Interface(InterfaceElements::BACK));
    // The line above follows whatever language is in force; this one asks for French by name, so a
    // choice that never took effect is caught.
    EXPECT_EQ(text.text(), controller().interfaceLocalization.GetLocalizedName(InterfaceElements::BACK, Languages::French));
    EXPECT_FALSE(Logged("[Warning]"));
}

TEST_F(LanguageSelectTest, TheGamepadStartsOnTheLanguageInForceAndGoesBackWithB) {
    // Set before the menu opens and different from the fixture's English, so the focus found below
    // must come from the language in force and not from a default.
    controller().SetCurrentLanguage(Languages::Vietnamese);
    OpenMenu();
    OpenLanguageList();
    Frames(40);  // the router's half second after a change of screen
    EXPECT_TRUE(Shown("Languages/Vietnamese")->selected);
    // The d-pad moves through the grid: right to Persian, up to Suomi.
    Button("Right");
    EXPECT_TRUE(Shown("Languages/Persian")->selected);
    Button("Up");
    EXPECT_TRUE(Shown("Languages/Finnish")->selected);
    Button("Submit");
    // The focus passed over Persian on its way, so Finnish here shows that Submit takes the entry
    // focused last.
    EXPECT_EQ(controller().GetCurrentLanguage(), Languages::Finnish);
    Frames(40);
    Button("Cancel");
    EXPECT_FALSE(Object("MenuCanvas/Language").activeSelf());
    EXPECT_TRUE(Object("MenuCanvas/Options").activeSelf());
    EXPECT_TRUE(Shown("Options/Panel/Back")->interactable);
}

}  // namespace
