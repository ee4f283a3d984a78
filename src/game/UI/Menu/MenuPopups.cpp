/*
 * Builds the pop-ups from a few shared helpers: a dialog is made, filled and placed, its buttons
 * are bound to the menu's operations, and its root is stored in the menu's field for it. Build
 * must run before MainMenu::Start, which hides the pop-ups it finds in those fields. The games
 * service screens have no such field; they hide themselves and are opened by their own component.
 * Positions are offsets from an anchor on the panel, with y growing downwards, so a negative y on
 * a bottom anchor moves a button up from the edge.
 */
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
#include "game/UI/Menu/LaguageSelect.h"
#include "game/UI/Menu/LanguageList.h"
#include "game/UI/Menu/LeaderboardUI.h"
#include "game/UI/Menu/MainMenu.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/UI/Menu/MenuWidgets.h"
#include "game/UI/Menu/SettingsScreens.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kChoiceButton{300.0f, 100.0f};

// The menu holds the subscription, so a click stays bound as long as the menu lives and the caller
// has nothing to store.
void OnClick(MainMenu& menu, engine::Button& button, std::function<void()> action) {
    menu.Keep(button.onClick.Subscribe(std::move(action)));
}

// The pop-up's gamepad: B goes back; the focus starts on first.
void TakeButtons(const MenuWidgets::Dialog& dialog, engine::Button& first, std::function<void()> back) {
    // Only the dialog's root and group are copied out of the struct, so the caller's local may go
    // away. The focus callback refers to the button itself, which therefore has to live as long as
    // this component.
    auto& input = dialog.root->AddComponent<ControllerButtonInput>();
    input.canvas = dialog.group;
    input.defaultSelected = [&first] { return &first; };
    input.bEvent = std::move(back);
}

// Sits y below the panel's top edge, centred; callers with an icon above the title pass a larger
// y.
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
    // popup is a reference to the menu's own pointer, so the last line here is what lets MainMenu
    // show and hide this dialog. The icon takes 40 to 150 from the top and the question starts at
    // 170.
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, name, {880.0f, 460.0f});
    MenuWidgets::Place(MenuWidgets::Icon(*dialog.panel, "Icon", icon).gameObject(), {0.5f, 0.0f}, {0.0f, 40.0f},
                       {110.0f, 110.0f});
    Title(*dialog.panel, question, 170.0f);
    engine::Button& yesButton = MenuWidgets::KeyButton(*dialog.panel, yesName, InterfaceElements::YES);
    // The answers are 300 wide with centres 170 either side of the middle, so each spans 20 to 320
    // and a gap of 40 is left between them.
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
    // The insets are left, top, right and bottom. In a button 300 high the name gets 22 to 100,
    // the picture below it 104 to 208, and ModeChoice puts its note at 222 to 284. Changing one of
    // these means checking the other two.
    label->Stretch({24.0f, 22.0f, 24.0f, 200.0f});
    button.gameObject().Find("Label")->GetComponent<engine::UIText>()->style.fontSize = 44.0f;
    MenuWidgets::Place(MenuWidgets::Icon(button.gameObject(), "Icon", icon).gameObject(), {0.5f, 0.0f}, {0.0f, 104.0f},
                       {104.0f, 104.0f});
    return button;
}

// The two buttons are 480 wide with centres at -260 and 260, which leaves 40 between them and 80
// to each side of the 1160 panel. Cancel and the gamepad's B run the same operation, so both ways
// out restore the slot screen.
void ModeChoice(GameObject& canvas, MainMenu& menu) {
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, "ModeChoice", {1160.0f, 640.0f});
    Title(*dialog.panel, InterfaceElements::START_NEW_GAME);
    engine::Button& normal = ModeButton(*dialog.panel, "Normal", InterfaceElements::NormalMode, "normal.svg", -260.0f);
    engine::Button& hardcore = ModeButton(*dialog.panel, "Hardcore", InterfaceElements::HardcoreMode, "hardcore.svg", 260.0f);
    // What each mode means: the daily save to go back to, or a single life.
    for (auto [button, key] : {std::pair{&normal, InterfaceElements::AutoSave}, std::pair{&hardcore, InterfaceElements::PermanentDeath}}) {
        engine::UIText& note = MenuWidgets::Label(button->gameObject(), "Note", key, "small");
        note.gameObject().GetComponent<engine::RectTransform>()->Stretch({24.0f, 222.0f, 24.0f, 16.0f});
        // The note has a fixed strip under the picture, and its length differs by language, so it
        // wraps and then shrinks to fit.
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
    // MainMenu::Start does not know this screen, so it has to be hidden here or it would be on
    // view when the menu opens.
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
    // The settings screens know nothing of MainMenu; they get its operations as callbacks, and
    // keep passes their subscriptions to the menu, which holds them like the other buttons'
    // bindings.
    const SettingsScreens::Built settings = SettingsScreens::Build(
        canvas, {.closeOptions = [&menu] { menu.CloseOptions(); },
                 .showVideo = [&menu](bool value) { menu.ShowVideo(value); },
                 .showControls = [&menu](bool value) { menu.ShowControls(value); },
                 .showAbout = [&menu](bool value) { menu.ShowAbout(value); },
                 .showLanguage = [&menu](bool value) { menu.ShowLanguage(value); },
                 .keep = [&menu](engine::Subscription binding) { menu.Keep(std::move(binding)); }});
    // ShowSubScreen and Start work through these pointers. One left null would make its options
    // entry only log a warning.
    menu.options = settings.options;
    menu.optionsCanvas = settings.optionsGroup;
    menu.video = settings.video;
    menu.controller = settings.controls;
    menu.about = settings.about;
    // Has to come before the lookup below, because it is what sets menu.langauge.
    LanguageList::Build(canvas, menu);
    // A new language rewrites the settings' composed labels too.
    if (auto* list = menu.langauge ? menu.langauge->GetComponent<LaguageSelect>() : nullptr) {
        // settings is captured by copy, since the local is gone by the time a language is chosen.
        menu.Keep(list->onLanguageChanged.Subscribe([settings] { settings.Relabel(); }));
    }
    // Six rows of 96 with five gaps of 10 make 626. Starting at 128 they end at 754, which is 40
    // above the Back button at 794.
    ServiceScreen<AchievementsUI>(canvas, menu, "AchievementsScreen", InterfaceElements::ACHIEVEMENTS, {1660.0f, 930.0f},
                                  {1560.0f, 6.0f * 96.0f + 5.0f * 10.0f});
    // Ten rows of 54 with a gap of 8 take 62 each, less the gap after the last: 612. The 62
    // repeats kRowHeight and kRowGap of the leaderboard's own layout, so a change there has to be
    // made here too.
    ServiceScreen<LeaderboardUI>(canvas, menu, "LeaderboardScreen", InterfaceElements::LEADERBOARDS, {900.0f, 930.0f},
                                 {780.0f, 10.0f * 62.0f - 8.0f});
}

}  // namespace game
