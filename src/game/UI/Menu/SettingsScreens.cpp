/*
 * Builds the options, video, controls and about dialogs under one canvas and connects their
 * widgets to the components that do the work. Build runs the four builders in turn; each makes a
 * dialog, adds components to its root, binds their labels, hands the subscriptions to host.keep
 * and sets up the gamepad. Moving between screens goes through the host's callbacks, not through
 * direct links between dialogs. The Built record collects plain pointers to the results, which
 * Relabel later uses to refresh the texts.
 */
#include "game/UI/Menu/SettingsScreens.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Theme.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/Localization/ChangeAlignment.h"
#include "game/UI/Menu/AboutUI.h"
#include "game/UI/Menu/MenuWidgets.h"
#include "game/UI/Menu/RateGame.h"
#include "game/UI/Menu/ScreenResolution.h"
#include "game/UI/Menu/SettingsConfig.h"
#include "game/UI/Menu/HintsOnOff.h"
#include "game/UI/Menu/SoundAndMusicOnOff.h"
#include "game/UI/Menu/RateGamePersian.h"
#include "game/UI/Menu/RateUsEnable.h"
#include "game/UI/Menu/TargetFrameRate.h"
#include "game/UI/Menu/ToggleGamepadOnOff.h"
#include "game/UI/Menu/VideoController.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/DynamicText.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kChoiceButton{300.0f, 100.0f};
constexpr Vector2 kRow{620.0f, 92.0f};
// Rows are 92 high, so a step of 106 leaves 14 between them.
constexpr float kRowStep = 106.0f;

// The control must have a child named "Label" with a UIText on it: both results are dereferenced
// without a test.
engine::UIText& LabelOf(engine::Selectable& control) {
    return *control.gameObject().Find("Label")->GetComponent<engine::UIText>();
}

// A label the settings write themselves (an on/off line, a figure, an address).
engine::UIText& Written(engine::UIText& label, const char* by) {
    // The marker is added once, so a label may pass through here again without getting a second
    // one.
    if (label.gameObject().GetComponent<DynamicText>() == nullptr) label.gameObject().AddComponent<DynamicText>(by);
    return label;
}

void OnClick(const SettingsScreens::Host& host, engine::Button& button, std::function<void()> action) {
    // The subscription goes to the host instead of ending with this call, so whatever the action
    // refers to must live as long as the host keeps it.
    host.keep(button.onClick.Subscribe(std::move(action)));
}

engine::UIText& Title(GameObject& panel, InterfaceElements key) {
    engine::UIText& title = MenuWidgets::Label(panel, "Title", key, "heading");
    title.color = engine::Theme::Get().color("title");
    MenuWidgets::Place(title.gameObject(), {0.5f, 0.0f}, {0.0f, 40.0f}, {900.0f, 70.0f});
    return title;
}

// The screen's gamepad: B goes back; the focus starts on first.
void TakeButtons(const MenuWidgets::Dialog& dialog, engine::Selectable& first, std::function<void()> back) {
    auto& input = dialog.root->AddComponent<ControllerButtonInput>();
    input.canvas = dialog.group;
    // Capturing the reference parameter captures the control itself, not the local name, so the
    // callback stays valid after this function as long as the control exists.
    input.defaultSelected = [&first] { return &first; };
    input.bEvent = std::move(back);
}

// A button whose label its component writes (a composed on/off label).
engine::Button& WrittenButton(GameObject& panel, std::string name, Vector2 at, Vector2 size) {
    engine::Button& button = engine::UIBuilder::CreateButton(panel, std::move(name), "");
    MenuWidgets::Place(button.gameObject(), {0.5f, 0.0f}, at, size);
    // The button is created with an empty text; the component bound to the label has to fill it.
    // As its length varies with the setting and the language, the text may shrink to fit.
    Written(LabelOf(button), "the settings' on/off line").shrinkToFit = true;
    return button;
}

engine::Toggle& Switch(GameObject& panel, std::string name, Vector2 at, Vector2 size) {
    engine::Toggle& toggle = engine::UIBuilder::CreateToggle(panel, std::move(name), "");
    MenuWidgets::Place(toggle.gameObject(), {0.5f, 0.0f}, at, size);
    Written(LabelOf(toggle), "SoundAndMusicOnOff").shrinkToFit = true;
    return toggle;
}

engine::Button& BackButton(GameObject& panel, float x = 0.0f) {
    engine::Button& back = MenuWidgets::KeyButton(panel, "Back", InterfaceElements::BACK);
    // The x offset is there for screens with a second button at the bottom: the video screen moves
    // Back to 170 to make room for Apply.
    MenuWidgets::Place(back.gameObject(), {0.5f, 1.0f}, {x, -40.0f}, kChoiceButton);
    return back;
}

// The options screen.
void BuildOptions(GameObject& canvas, const SettingsScreens::Host& host, SettingsScreens::Built& built) {
    const engine::Theme& theme = engine::Theme::Get();
    const SettingsConfig& config = SettingsConfig::Get();
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, "Options", {1040.0f, 880.0f});
    Title(*dialog.panel, InterfaceElements::OPTIONS);
    struct Way {
        const char* name;
        InterfaceElements key;
        std::function<void(bool)> show;
    };
    // Video and Controls are listed in any case, so ways is never empty and first is set by the
    // loop below. Language joins only when the host has a callback for it.
    std::vector<Way> ways{{"Video", InterfaceElements::VIDEO_OPTIONS, host.showVideo},
                          {"Controls", InterfaceElements::CONTROLLER, host.showControls}};
    if (host.showLanguage) ways.push_back({"Language", InterfaceElements::LANGUAGE, host.showLanguage});
    ways.push_back({"About", InterfaceElements::ABOUT, host.showAbout});
    // As narrow as a phone held upright (1080 canvas units) allows.
    const float width = 236.0f;
    const float gap = 16.0f;
    // Total width of the row, gaps included. Four ways take 4 * 236 + 3 * 16 = 992 of the dialog's
    // 1040 units; three take 740.
    const float span = static_cast<float>(ways.size()) * width + static_cast<float>(ways.size() - 1) * gap;
    // Persian reads the rows from the right: the first way and the sound switch stand at the right.
    const float side = ComposedText::RightToLeft() ? -1.0f : 1.0f;
    engine::Button* first = nullptr;
    for (std::size_t i = 0; i < ways.size(); ++i) {
        engine::Button& way = MenuWidgets::KeyButton(*dialog.panel, ways[i].name, ways[i].key);
        LabelOf(way).shrinkToFit = true;
        // Centre of way i, counted from the middle of the dialog. With four ways the centres are
        // -378, -126, 126 and 378; multiplying by side mirrors them, so the first one lands at 378
        // in Persian.
        const float x = -span * 0.5f + width * 0.5f + static_cast<float>(i) * (width + gap);
        MenuWidgets::Place(way.gameObject(), {0.5f, 0.0f}, {x * side, 150.0f}, {width, 100.0f});
        // The callback is copied into the action because ways is a local list that ends with this
        // function. It may be empty, hence the test before the call.
        OnClick(host, way, [show = ways[i].show] {
            if (show) show(true);
        });
        if (first == nullptr) first = &way;
    }

    auto& sound = dialog.root->AddComponent<SoundAndMusicOnOff>();
    sound.buttonClick = config.buttonClick;
    // The two switches sit at equal distances from the middle, so side swaps them without any
    // other change.
    sound.sound = &Switch(*dialog.panel, "Sound", {-235.0f * side, 300.0f}, {450.0f, 100.0f});
    sound.music = &Switch(*dialog.panel, "Music", {235.0f * side, 300.0f}, {450.0f, 100.0f});
    // The component writes the labels itself, so it gets them in addition to the toggles.
    sound.soundText = &LabelOf(*sound.sound);
    sound.musicText = &LabelOf(*sound.music);
    // Here sound is a reference to the component on the dialog's root, so the capture outlives
    // this function but not the dialog.
    host.keep(sound.sound->onValueChanged.Subscribe([&sound](bool on) { sound.SetSoundStatus(on); }));
    host.keep(sound.music->onValueChanged.Subscribe([&sound](bool on) { sound.SetMusicStatus(on); }));
    // Kept so that Relabel can have the labels written again.
    built.sound = &sound;

    auto& hints = dialog.root->AddComponent<HintsOnOff>();
    hints.buttonClick = config.buttonClick;
    hints.toggle = &Switch(*dialog.panel, "Hints", {0.0f, 420.0f}, {680.0f, 96.0f});
    hints.text = &LabelOf(*hints.toggle);
    host.keep(hints.toggle->onValueChanged.Subscribe([&hints](bool on) { hints.SetHints(on); }));

    engine::UIText& note = MenuWidgets::Label(*dialog.panel, "AutoSave", InterfaceElements::AutoSave, "small");
    note.color = theme.color("textMuted");
    MenuWidgets::Place(note.gameObject(), {0.5f, 0.0f}, {0.0f, 530.0f}, {960.0f, 50.0f});

    // Five stars: the same in every language.
    engine::Button& rate = engine::UIBuilder::CreateButton(*dialog.panel, "RateGame", "\u2605 \u2605 \u2605 \u2605 \u2605");
    // Both rate buttons start at this same place. RateUsEnable moves them 225 to each side when
    // both show: 450 between the centres, less a width of 420, leaves a gap of 30.
    MenuWidgets::Place(rate.gameObject(), {0.5f, 0.0f}, {0.0f, 592.0f}, {420.0f, 84.0f});
    Written(LabelOf(rate), "five stars, the same in every language");
    auto& rating = dialog.root->AddComponent<RateGame>();
    // The component sits on the dialog's root, not on the button it hides, so switching the button
    // off doesn't switch the component off with it.
    rating.rateButton = &rate.gameObject();
    rating.buttonClick = config.buttonClick;
    OnClick(host, rate, [&rating] { rating.OnRateUsClick(); });
    // The Persian edition's own rate button, for the alternative store.
    engine::Button& rateUs = MenuWidgets::KeyButton(*dialog.panel, "RateUs", InterfaceElements::RATE_US);
    // On the stars' line, under the note on saving (beside the stars when both show).
    MenuWidgets::Place(rateUs.gameObject(), {0.5f, 0.0f}, {0.0f, 592.0f}, {420.0f, 84.0f});
    auto& persianRating = dialog.root->AddComponent<RateGamePersian>();
    persianRating.buttonClick = config.buttonClick;
    OnClick(host, rateUs, [&persianRating] { persianRating.OnRateUsClicked(); });
    auto& rateUsShown = dialog.root->AddComponent<RateUsEnable>();
    // Both buttons are bound here because Refresh needs to know whether the stars show before it
    // can place either one.
    rateUsShown.target = &rateUs.gameObject();
    rateUsShown.beside = &rate.gameObject();
    built.rateUs = &rateUsShown;

    engine::Button& back = BackButton(*dialog.panel);
    OnClick(host, back, host.closeOptions);
    // The gamepad's B and the Back button share one callback, so both ways out do the same.
    TakeButtons(dialog, *first, host.closeOptions);
    built.options = dialog.root;
    built.optionsGroup = dialog.group;
}

void BuildVideo(GameObject& canvas, const SettingsScreens::Host& host, SettingsScreens::Built& built) {
    const SettingsConfig& config = SettingsConfig::Get();
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, "Video", {1000.0f, 1040.0f});
    // Starts hidden and is opened through host.showVideo; the options dialog has no such line.
    dialog.root->SetActive(false);
    Title(*dialog.panel, InterfaceElements::VIDEO_OPTIONS);
    auto& screen = dialog.root->AddComponent<ScreenResolution>();
    screen.buttonClick = config.buttonClick;
    // Ties a row's object name to the method its press runs and to the field that holds its label.
    // One entry is enough to add a row, together with the array's size; the order here is the
    // order on screen.
    struct Row {
        const char* name;
        void (ScreenResolution::*toggle)();
        engine::UIText* ScreenResolution::*text;
    };
    const std::array<Row, 6> rows{{{"Resolution", &ScreenResolution::ToggleResolution, &ScreenResolution::resolutionText},
                                   {"Fullscreen", &ScreenResolution::ToggleFullscreen, &ScreenResolution::fullscreenText},
                                   {"VSync", &ScreenResolution::ToggleVSync, &ScreenResolution::vSyncText},
                                   {"AntiAliasing", &ScreenResolution::ToggleAntiAliasing, &ScreenResolution::antiAliasingText},
                                   {"EffectsQuality", &ScreenResolution::ToggleEffectsQuality, &ScreenResolution::effectsText},
                                   {"Renderer", &ScreenResolution::ToggleRenderer, &ScreenResolution::rendererText}}};
    engine::Button* first = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Button& row = WrittenButton(*dialog.panel, rows[i].name, {0.0f, 140.0f + static_cast<float>(i) * kRowStep}, kRow);
        // Binds the label through the member pointer: for the first row this is
        // screen.resolutionText = &LabelOf(row). A row left unbound would keep a null label, which
        // UpdateUI skips.
        screen.*(rows[i].text) = &LabelOf(row);
        // The member pointer is copied, since rows ends with this function; screen is the
        // component itself.
        OnClick(host, row, [&screen, toggle = rows[i].toggle] { (screen.*toggle)(); });
        if (first == nullptr) first = &row;
    }
    // "from the next start" may take a second line rather than shrink.
    screen.rendererText->style.wrap = true;

    // The frame rate: its figure, and the 30 / 60 pair.
    GameObject& frames = engine::UIBuilder::CreateElement(*dialog.panel, "Frames").gameObject();
    // Takes the place after the last row: 140 + 6 * 106 = 776. It follows the array's size, so a
    // new row pushes it down.
    MenuWidgets::Place(frames, {0.5f, 0.0f}, {0.0f, 140.0f + static_cast<float>(rows.size()) * kRowStep}, {kRow.x, kRow.y});
    engine::UIText& fps = engine::UIBuilder::CreateText(frames, "FPS", "", "body", engine::TextAnchor::MiddleLeft);
    MenuWidgets::Place(fps.gameObject(), {0.0f, 0.5f}, {}, {200.0f, kRow.y});
    // The figure belongs to ScreenResolution although the two toggles beside it belong to
    // TargetFrameRate.
    screen.fpsText = &Written(fps, "ScreenResolution");
    auto& rate = dialog.root->AddComponent<TargetFrameRate>();
    rate.buttonClick = config.buttonClick;
    rate.toggleOption = &frames;
    rate.thirty = &engine::UIBuilder::CreateToggle(frames, "Thirty", "30");
    rate.sixty = &engine::UIBuilder::CreateToggle(frames, "Sixty", "60");
    Written(LabelOf(*rate.thirty), "a figure");
    Written(LabelOf(*rate.sixty), "a figure");
    // Figure and toggles fill the row from the left: 0 to 200, 220 to 410 and 430 to 620, which is
    // the full width of kRow.
    MenuWidgets::Place(rate.thirty->gameObject(), {0.0f, 0.5f}, {220.0f, 0.0f}, {190.0f, kRow.y});
    MenuWidgets::Place(rate.sixty->gameObject(), {0.0f, 0.5f}, {430.0f, 0.0f}, {190.0f, kRow.y});
    // UpdateUI has to follow the toggle, because the "FPS" figure is written by the other
    // component and would otherwise keep the old value.
    host.keep(rate.thirty->onValueChanged.Subscribe([&rate, &screen](bool on) {
        rate.ToggleThirty(on);
        screen.UpdateUI();
    }));
    host.keep(rate.sixty->onValueChanged.Subscribe([&rate, &screen](bool on) {
        rate.ToggleSixty(on);
        screen.UpdateUI();
    }));

    engine::Button& apply = MenuWidgets::KeyButton(*dialog.panel, "Apply", InterfaceElements::APPLY);
    // Apply at -170 and Back at 170 are 340 apart; at 300 wide each, that leaves 40 between them.
    MenuWidgets::Place(apply.gameObject(), {0.5f, 1.0f}, {-170.0f, -40.0f}, kChoiceButton);
    OnClick(host, apply, [&screen] { screen.Apply(); });
    engine::Button& back = BackButton(*dialog.panel, 170.0f);
    // Holds its own copy of the host's callback, so it doesn't depend on the host reference after
    // this function. Back and the gamepad's B each get a copy of it.
    auto close = [show = host.showVideo] {
        if (show) show(false);
    };
    OnClick(host, back, close);
    TakeButtons(dialog, *first, close);
    built.video = dialog.root;
    built.resolution = &screen;
}

void BuildControls(GameObject& canvas, const SettingsScreens::Host& host, SettingsScreens::Built& built) {
    const engine::Theme& theme = engine::Theme::Get();
    // Also sizes the bindings array, the list's height and the place of the gamepad button below,
    // so those stay in step when a binding is added.
    constexpr std::size_t kBindings = 8;
    constexpr float kBindingStep = 62.0f;
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, "Controls", {1180.0f, 940.0f});
    dialog.root->SetActive(false);
    Title(*dialog.panel, InterfaceElements::CONTROLLER);
    GameObject& controls = engine::UIBuilder::CreateElement(*dialog.panel, "Controls").gameObject();
    // Eight bindings of 62 make the list 496 high, so it reaches from 130 to 626.
    MenuWidgets::Place(controls, {0.5f, 0.0f}, {0.0f, 130.0f}, {1000.0f, static_cast<float>(kBindings) * kBindingStep});
    struct Binding {
        InterfaceElements action;
        const char* keys;
    };
    // Key caps and pad buttons are the same in every language.
    // The picture keys are the keyboard's alone (ScreenshotUtility).
    const std::array<Binding, kBindings> bindings{{{InterfaceElements::SELECT, "Enter  \u00b7  A"},
                                                   {InterfaceElements::BACK_or_Cancel, "Esc  \u00b7  B"},
                                                   {InterfaceElements::CHANGE_SELECTION, "\u2190 \u2191 \u2192 \u2193  \u00b7  \u271a"},
                                                   {InterfaceElements::LEFT_TAB, "Q  \u00b7  LB"},
                                                   {InterfaceElements::RIGHT_TAB, "Tab  \u00b7  RB"},
                                                   {InterfaceElements::MOVE_CAMERA, "A  D  \u00b7  LS"},
                                                   {InterfaceElements::SCREENSHOT, "F12"},
                                                   {InterfaceElements::FREEZE_TIME, "F9"}}};
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // The row is named after its action's enum name, so an action listed twice would give two
        // rows of the same name.
        GameObject& row = engine::UIBuilder::CreatePanel(controls, std::string(EnumName(bindings[i].action)), "row").gameObject();
        // The rows are there to be read, not pressed, so their background does not take part in
        // pointer hits.
        row.GetComponent<engine::UIImage>()->raycastTarget = false;
        // A height of 56 in a step of 62 leaves 6 between rows.
        MenuWidgets::Place(row, {0.0f, 0.0f}, {0.0f, static_cast<float>(i) * kBindingStep}, {1000.0f, 56.0f});
        // Both span the row, so that each can take either end of it (Persian reads from the right).
        engine::UIText& action = MenuWidgets::Label(row, "Action", bindings[i].action, "body", engine::TextAnchor::MiddleLeft);
        action.gameObject().GetComponent<engine::RectTransform>()->Stretch({28.0f, 0.0f, 28.0f, 0.0f});
        auto& alignment = action.gameObject().AddComponent<ChangeAlignment>();
        alignment.myText = &action;
        alignment.customAlignmentReqForPersian = true;
        alignment.customAlignmentPersian = engine::TextAnchor::MiddleRight;
        alignment.customAllignmentForOtherLanguages = engine::TextAnchor::MiddleLeft;
        // Called once the fields are filled in, so that the label has its alignment from the
        // start.
        alignment.AlignSentence();
        engine::UIText& keys = Written(
            engine::UIBuilder::CreateText(row, "Keys", bindings[i].keys, "body", engine::TextAnchor::MiddleRight), "key caps");
        keys.gameObject().GetComponent<engine::RectTransform>()->Stretch({28.0f, 0.0f, 28.0f, 0.0f});
        keys.color = theme.color("title");
        // The mirror image of the action's alignment. Both texts span the whole row, so giving
        // them the same side in any language would print one over the other.
        auto& keysAlignment = keys.gameObject().AddComponent<ChangeAlignment>();
        keysAlignment.myText = &keys;
        keysAlignment.customAlignmentReqForPersian = true;
        keysAlignment.customAlignmentPersian = engine::TextAnchor::MiddleLeft;
        keysAlignment.customAllignmentForOtherLanguages = engine::TextAnchor::MiddleRight;
        keysAlignment.AlignSentence();
    }
    // Placed at 150 + 496 = 646, which is 20 below the end of the list.
    engine::Button& pad = WrittenButton(*dialog.panel, "Gamepad", {0.0f, 150.0f + static_cast<float>(kBindings) * kBindingStep}, kRow);
    auto& choice = dialog.root->AddComponent<ToggleGamepadOnOff>();
    // ToggleGamepadOnOff writes the button's text through this pointer; WrittenButton left it
    // empty.
    choice.gamepad = &LabelOf(pad);
    choice.buttonClick = SettingsConfig::Get().buttonClick;
    OnClick(host, pad, [&choice] { choice.ToggleGamepad(); });
    engine::Button& back = BackButton(*dialog.panel);
    auto close = [show = host.showControls] {
        if (show) show(false);
    };
    OnClick(host, back, close);
    // The focus starts on the gamepad button, since the binding rows hold no controls.
    TakeButtons(dialog, pad, close);
    built.controls = dialog.root;
    built.gamepad = &choice;
}

void BuildAbout(GameObject& canvas, const SettingsScreens::Host& host, SettingsScreens::Built& built) {
    const engine::Theme& theme = engine::Theme::Get();
    // Refers to the shared settings, which stay in place for the rest of the run, so no copy is
    // needed.
    const std::vector<SettingsLink>& links = SettingsConfig::Get().links;
    // The dialog grows with the list: 96 for each link on top of 300 for the title and the bottom.
    // Five links give 780.
    const float height = 300.0f + static_cast<float>(links.size()) * 96.0f;
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, "About", {1100.0f, height});
    dialog.root->SetActive(false);
    Title(*dialog.panel, InterfaceElements::ABOUT);
    dialog.root->AddComponent<AboutUI>();
    // Persian reads each row from the right: the credit right of its link.
    const float side = ComposedText::RightToLeft() ? -1.0f : 1.0f;
    engine::Button* first = nullptr;
    // The credit test compares neighbours only, so links of one role have to stand together in the
    // settings. Roles A, A, B put credits on rows 0 and 2; A, B, A would print A's credit twice.
    for (std::size_t i = 0; i < links.size(); ++i) {
        const float y = 130.0f + static_cast<float>(i) * 96.0f;
        // A credit stands once over the links that share it.
        if (i == 0 || links[i - 1].role != links[i].role) {
            engine::UIText& role =
                MenuWidgets::Label(*dialog.panel, links[i].name + "Credit", links[i].role, "small",
                                   side > 0.0f ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
            role.color = theme.color("textMuted");
            // Shares y with the first link of its group. The credit's centre lies at -250 and the
            // link's at 230, on opposite sides, and side swaps the two.
            MenuWidgets::Place(role.gameObject(), {0.5f, 0.0f}, {-250.0f * side, y}, {440.0f, 84.0f});
            role.shrinkToFit = true;
        }
        engine::Button& link = engine::UIBuilder::CreateButton(*dialog.panel, links[i].name, links[i].text);
        MenuWidgets::Place(link.gameObject(), {0.5f, 0.0f}, {230.0f * side, y}, {480.0f, 84.0f});
        Written(LabelOf(link), "an address from the settings file").shrinkToFit = true;
        // Hands over the link's name, copied into the action, rather than its address.
        OnClick(host, link, [name = links[i].name] { AboutUI::Open(name); });
        if (first == nullptr) first = &link;
    }
    engine::Button& back = BackButton(*dialog.panel);
    auto close = [show = host.showAbout] {
        if (show) show(false);
    };
    OnClick(host, back, close);
    // Without any links first is still null, and the focus starts on Back instead.
    TakeButtons(dialog, first ? *first : back, close);
    built.about = dialog.root;
}

}  // namespace

// Meant for a change of language while the screens exist. A pointer that was never set is skipped.
// For rateUs this is more than text: Refresh also shows or hides the button and places it again.
// The positions mirrored through side were fixed when the screens were built and are not touched
// here.
void SettingsScreens::Built::Relabel() const {
    if (rateUs != nullptr) rateUs->Refresh();
    if (sound != nullptr) sound->UpdateUI();
    if (gamepad != nullptr) gamepad->UpdateUI();
    if (resolution != nullptr) resolution->UpdateUI();
}

// The builders share nothing but the canvas, the host and built, and each fills its own fields of
// built. The pointers returned are good only as long as the objects under the canvas exist.
SettingsScreens::Built SettingsScreens::Build(GameObject& canvas, const Host& host) {
    Built built;
    BuildOptions(canvas, host, built);
    BuildVideo(canvas, host, built);
    BuildControls(canvas, host, built);
    BuildAbout(canvas, host, built);
    return built;
}

}  // namespace game
