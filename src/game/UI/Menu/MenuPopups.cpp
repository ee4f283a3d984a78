#include "game/UI/Menu/MenuPopups.h"

#include <array>
#include <functional>
#include <utility>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Localization/ChangeAlignment.h"
#include "game/UI/Menu/AchievementsUI.h"
#include "game/UI/Menu/LanguageList.h"
#include "game/UI/Menu/LeaderboardUI.h"
#include "game/UI/Menu/MainMenu.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/UI/Menu/MenuWidgets.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kChoiceButton{300.0f, 100.0f};

void OnClick(MainMenu& menu, engine::Button& button, std::function<void()> action) {
    menu.Keep(button.onClick.Subscribe(std::move(action)));
}

// The pop-up's gamepad: B goes back; the focus starts on first.
void TakeButtons(const MenuWidgets::Dialog& dialog, engine::Button& first, std::function<void()> back) {
    auto& input = dialog.root->AddComponent<ControllerButtonInput>();
    input.canvas = dialog.group;
    input.defaultSelected = [&first] { return &first; };
    input.bEvent = std::move(back);
}

// The label's anchor in every language but Persian, and in Persian.
void Align(engine::UIText& label, engine::TextAnchor others, engine::TextAnchor persian) {
    auto& alignment = label.gameObject().AddComponent<ChangeAlignment>();
    alignment.myText = &label;
    alignment.customAlignmentReqForPersian = true;
    alignment.customAlignmentPersian = persian;
    alignment.customAllignmentForOtherLanguages = others;
    alignment.AlignSentence();
}

engine::UIText& Title(GameObject& panel, InterfaceElements key, float y = 44.0f) {
    engine::UIText& title = MenuWidgets::Label(panel, "Title", key, "heading");
    title.color = engine::Theme::Get().color("title");
    MenuWidgets::Place(title.gameObject(), {0.5f, 0.0f}, {0.0f, y}, {900.0f, 70.0f});
    return title;
}

// A yes/no question: an icon, the question, and the two answers.
void Question(GameObject& canvas, MainMenu& menu, const char* name, const char* icon, InterfaceElements question,
              const char* yesName, const char* noName, void (MainMenu::*yes)(), void (MainMenu::*no)(),
              GameObject*& popup) {
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, name, {880.0f, 460.0f});
    MenuWidgets::Place(MenuWidgets::Icon(*dialog.panel, "Icon", icon).gameObject(), {0.5f, 0.0f}, {0.0f, 40.0f},
                       {110.0f, 110.0f});
    Title(*dialog.panel, question, 170.0f);
    engine::Button& yesButton = MenuWidgets::KeyButton(*dialog.panel, yesName, InterfaceElements::YES);
    MenuWidgets::Place(yesButton.gameObject(), {0.5f, 1.0f}, {-170.0f, -48.0f}, kChoiceButton);
    engine::Button& noButton = MenuWidgets::KeyButton(*dialog.panel, noName, InterfaceElements::NO);
    MenuWidgets::Place(noButton.gameObject(), {0.5f, 1.0f}, {170.0f, -48.0f}, kChoiceButton);
    OnClick(menu, yesButton, [&menu, yes] { (menu.*yes)(); });
    OnClick(menu, noButton, [&menu, no] { (menu.*no)(); });
    // The harmless answer is where the focus starts.
    TakeButtons(dialog, noButton, [&menu, no] { (menu.*no)(); });
    popup = dialog.root;
}

// One of the two modes: its name, a picture and (hardcore) what it costs.
engine::Button& ModeButton(GameObject& panel, const char* name, InterfaceElements mode, const char* icon, float x) {
    engine::Button& button = MenuWidgets::KeyButton(panel, name, mode);
    MenuWidgets::Place(button.gameObject(), {0.5f, 0.0f}, {x, 140.0f}, {480.0f, 300.0f});
    auto* label = button.gameObject().Find("Label")->GetComponent<engine::RectTransform>();
    label->Stretch({24.0f, 22.0f, 24.0f, 200.0f});
    button.gameObject().Find("Label")->GetComponent<engine::UIText>()->style.fontSize = 44.0f;
    MenuWidgets::Place(MenuWidgets::Icon(button.gameObject(), "Icon", icon).gameObject(), {0.5f, 0.0f}, {0.0f, 104.0f},
                       {104.0f, 104.0f});
    return button;
}

void ModeChoice(GameObject& canvas, MainMenu& menu) {
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, "ModeChoice", {1160.0f, 640.0f});
    Title(*dialog.panel, InterfaceElements::START_NEW_GAME);
    engine::Button& normal = ModeButton(*dialog.panel, "Normal", InterfaceElements::NormalMode, "normal.svg", -260.0f);
    engine::Button& hardcore = ModeButton(*dialog.panel, "Hardcore", InterfaceElements::HardcoreMode, "hardcore.svg", 260.0f);
    // What each mode means: the daily save to go back to, or a single life.
    for (auto [button, key] : {std::pair{&normal, InterfaceElements::AutoSave}, std::pair{&hardcore, InterfaceElements::PermanentDeath}}) {
        engine::UIText& note = MenuWidgets::Label(button->gameObject(), "Note", key, "small");
        note.gameObject().GetComponent<engine::RectTransform>()->Stretch({24.0f, 222.0f, 24.0f, 16.0f});
        note.style.wrap = true;
        note.shrinkToFit = true;
        note.color = engine::Theme::Get().color("buttonText");
    }
    engine::Button& cancel = MenuWidgets::KeyButton(*dialog.panel, "Cancel", InterfaceElements::BACK);
    MenuWidgets::Place(cancel.gameObject(), {0.5f, 1.0f}, {0.0f, -44.0f}, kChoiceButton);
    OnClick(menu, normal, [&menu] { menu.StartNormalGame(); });
    OnClick(menu, hardcore, [&menu] { menu.StartHardcoreGame(); });
    OnClick(menu, cancel, [&menu] { menu.CancelSelectGameMode(); });
    TakeButtons(dialog, normal, [&menu] { menu.CancelSelectGameMode(); });
    menu.selectGameMode = dialog.root;
}

// The options screen: the controls (key and gamepad button per action), the
// autosave note, and the way to the language list. Persian reads each row
// from the right: the action's name at the right end, its keys at the left.
void Options(GameObject& canvas, MainMenu& menu) {
    const engine::Theme& theme = engine::Theme::Get();
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, "Options", {1180.0f, 800.0f});
    Title(*dialog.panel, InterfaceElements::OPTIONS);
    GameObject& controls = engine::UIBuilder::CreateElement(*dialog.panel, "Controls").gameObject();
    MenuWidgets::Place(controls, {0.5f, 0.0f}, {0.0f, 140.0f}, {1000.0f, 6.0f * 66.0f});
    struct Binding {
        InterfaceElements action;
        const char* keys;
    };
    // Key caps and pad buttons are the same in every language.
    const std::array<Binding, 6> bindings{{{InterfaceElements::SELECT, "Enter  \u00b7  A"},
                                           {InterfaceElements::BACK_or_Cancel, "Esc  \u00b7  B"},
                                           {InterfaceElements::CHANGE_SELECTION, "\u2190 \u2191 \u2192 \u2193  \u00b7  \u271a"},
                                           {InterfaceElements::LEFT_TAB, "Q  \u00b7  LB"},
                                           {InterfaceElements::RIGHT_TAB, "Tab  \u00b7  RB"},
                                           {InterfaceElements::MOVE_CAMERA, "A  D  \u00b7  LS"}}};
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        GameObject& row = engine::UIBuilder::CreatePanel(controls, std::string(EnumName(bindings[i].action)), "row").gameObject();
        row.GetComponent<engine::UIImage>()->raycastTarget = false;
        MenuWidgets::Place(row, {0.0f, 0.0f}, {0.0f, i * 66.0f}, {1000.0f, 58.0f});
        // Both span the row, so that each can take either end of it.
        engine::UIText& action = MenuWidgets::Label(row, "Action", bindings[i].action, "body", engine::TextAnchor::MiddleLeft);
        action.gameObject().GetComponent<engine::RectTransform>()->Stretch({28.0f, 0.0f, 28.0f, 0.0f});
        Align(action, engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleRight);
        engine::UIText& keys = engine::UIBuilder::CreateText(row, "Keys", bindings[i].keys, "body", engine::TextAnchor::MiddleRight);
        keys.gameObject().GetComponent<engine::RectTransform>()->Stretch({28.0f, 0.0f, 28.0f, 0.0f});
        keys.color = theme.color("title");
        Align(keys, engine::TextAnchor::MiddleRight, engine::TextAnchor::MiddleLeft);
    }
    engine::UIText& note = MenuWidgets::Label(*dialog.panel, "AutoSave", InterfaceElements::AutoSave, "small");
    note.color = theme.color("textMuted");
    MenuWidgets::Place(note.gameObject(), {0.5f, 0.0f}, {0.0f, 560.0f}, {1000.0f, 50.0f});
    engine::Button& language = MenuWidgets::KeyButton(*dialog.panel, "Language", InterfaceElements::LANGUAGE);
    MenuWidgets::Place(language.gameObject(), {0.5f, 1.0f}, {-170.0f, -44.0f}, kChoiceButton);
    OnClick(menu, language, [&menu] { menu.ShowLanguage(true); });
    engine::Button& back = MenuWidgets::KeyButton(*dialog.panel, "Back", InterfaceElements::BACK);
    MenuWidgets::Place(back.gameObject(), {0.5f, 1.0f}, {170.0f, -44.0f}, kChoiceButton);
    OnClick(menu, back, [&menu] { menu.CloseOptions(); });
    TakeButtons(dialog, back, [&menu] { menu.CloseOptions(); });
    menu.options = dialog.root;
    menu.optionsCanvas = dialog.group;
}

// The frame of a games service screen: title, an area for its rows, Back.
template <typename Screen>
Screen& ServiceScreen(GameObject& canvas, MainMenu& menu, const char* name, InterfaceElements title, Vector2 size,
                      Vector2 rowsSize) {
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, name, size);
    Title(*dialog.panel, title, 36.0f);
    GameObject& rows = engine::UIBuilder::CreateElement(*dialog.panel, "Rows").gameObject();
    MenuWidgets::Place(rows, {0.5f, 0.0f}, {0.0f, 128.0f}, rowsSize);
    auto& screen = dialog.root->AddComponent<Screen>();
    screen.screen = dialog.root;
    screen.rows = &rows;
    engine::Button& back = MenuWidgets::KeyButton(*dialog.panel, "Back", InterfaceElements::BACK);
    MenuWidgets::Place(back.gameObject(), {0.5f, 1.0f}, {0.0f, -36.0f}, kChoiceButton);
    OnClick(menu, back, [&screen] { screen.Close(); });
    TakeButtons(dialog, back, [&screen] { screen.Close(); });
    dialog.root->SetActive(false);
    return screen;
}

}  // namespace

void MenuPopups::Build(GameObject& canvas, MainMenu& menu) {
    ModeChoice(canvas, menu);
    Question(canvas, menu, "DeleteConfirm", "delete.svg", InterfaceElements::DELETE_THIS_SAVE, "DeleteYes", "DeleteNo",
             &MainMenu::DeleteSaveYes, &MainMenu::CancelDeleteSave, menu.deleteSaveConfirm);
    Question(canvas, menu, "QuitConfirm", "quit.svg", InterfaceElements::Quit, "QuitYes", "QuitNo", &MainMenu::Quit,
             &MainMenu::CancelQuit, menu.quit);
    Options(canvas, menu);
    LanguageList::Build(canvas, menu);
    ServiceScreen<AchievementsUI>(canvas, menu, "AchievementsScreen", InterfaceElements::ACHIEVEMENTS, {1660.0f, 930.0f},
                                  {1560.0f, 6.0f * 96.0f + 5.0f * 10.0f});
    ServiceScreen<LeaderboardUI>(canvas, menu, "LeaderboardScreen", InterfaceElements::LEADERBOARDS, {900.0f, 930.0f},
                                 {780.0f, 10.0f * 62.0f - 8.0f});
}

}  // namespace game
