#include "game/Scenes/VillageInterface.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIGroup.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "game/Audio/AudioCutoffFilterWhenShown.h"
#include "game/Effects/ImageFlashFade.h"
#include "game/Effects/UIColorChangeBasedOnTimeOfDay.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/CompactHud.h"
#include "game/Scenes/HudLayout.h"
#include "game/Scenes/VillageButtons.h"
#include "game/UI/Village/AnimateCanvasGroupWhenShown.h"
#include "game/UI/Village/AnimateTextWhenShown.h"
#include "game/UI/Village/BuildUI.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/CustomToggle.h"
#include "game/UI/Village/FirstDayHints.h"
#include "game/UI/Village/FloatingText.h"
#include "game/UI/Village/FloatingTextManager.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/ItemUI.h"
#include "game/UI/Village/LowHealthWarning.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/UI/Village/NightWarning.h"
#include "game/UI/Village/PauseSettings.h"
#include "game/UI/Village/PlayerTakesDamageIndicator.h"
#include "game/UI/Village/PressAndHold.h"
#include "game/UI/Village/ResourceUI.h"
#include "game/UI/Village/SavingDisplay.h"
#include "game/UI/Village/ShowDayAndHealth.h"
#include "game/UI/Village/ShowDayClock.h"
#include "game/UI/Village/ShowGameDays.h"
#include "game/UI/Village/ShowPlaySinceDawn.h"
#include "game/UI/Village/ShowHardcoreUI.h"
#include "game/UI/Village/ShowSurvivedForDays.h"
#include "game/UI/Village/TasksUI.h"
#include "game/UI/Village/TradeListUI.h"
#include "game/UI/Village/VillageLabels.h"
#include "game/UI/Village/VillagePanels.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/UI/Village/WorkersPanel.h"
#include "game/World/ResourceManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::UIBuilder;

// Keeps the buttons' click subscriptions for as long as the interface lives.
class ButtonBindings : public engine::Component {
public:
    // The actions capture GameUI by reference. Bindings and GameUI sit on the same root object, so
    // they belong to one interface and go with it.
    void Bind(engine::Button& button, std::function<void()> action) {
        mKept.push_back(button.onClick.Subscribe(std::move(action)));
    }

private:
    std::vector<engine::Subscription> mKept;
};

// Labels draw in the font and line spacing of the player's language.
engine::UIText& InLanguage(engine::UIText& text) {
    // Without a controller the text keeps the style it was created with. The same text is
    // returned, so the call can be wrapped round a creation.
    if (const LocalizationController* localization = LocalizationController::GetInstance()) {
        text.style.font = localization->GetAppropriateFont();
        text.style.lineSpacing = localization->GetAppropriateLineSpacing();
    }
    return text;
}

using Labels = VillageLabels;

// A tab's name (or the message line) in two lines stands close, clear of the edges, in any script.
constexpr float kTabLineSpacing = 1.0f;
// Two lines of a window's sentence, apart in every script (Persian's own spacing lets them touch).
constexpr float kWrappedLineSpacing = 1.1f;
constexpr float kTabLabelInset = 12.0f;

// For buttons and tabs made by UIBuilder, which carry a child named "Label"; the result is not
// tested, so another kind of object must not be passed in.
engine::UIText& LabelOf(engine::Button& button) {
    return *button.gameObject().Find("Label")->GetComponent<engine::UIText>();
}

// The object must have a RectTransform, as those made through UIBuilder do; there is no test for
// null.
RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// A full-screen layer: the shade behind menus, a screen, the damage flash.
GameObject& Layer(GameObject& parent, std::string name, std::string_view look) {
    engine::UIImage& image = UIBuilder::CreatePanel(parent, std::move(name), look);
    RectOf(image.gameObject()).Stretch();
    return image.gameObject();
}

// How far a plate's time-of-day rim stands outside it, in reference pixels.
constexpr float kRimOutset = 3.0f;

// How much wider than its badge a halo is, in reference pixels.
constexpr float kBadgeHaloGrowth = 30.0f;

// A badge's halo glows up and down while the badge shows, so that the eye
// finds it; the halo rings the badge and leaves its face clear.
void PulseBadge(GameObject& badge) {
    engine::UIImage& glow = UIBuilder::CreatePanel(badge, "Flash", "badgeGlow");
    RectOf(glow.gameObject()).Stretch({-0.5f * kBadgeHaloGrowth, -0.5f * kBadgeHaloGrowth, -0.5f * kBadgeHaloGrowth,
                                       -0.5f * kBadgeHaloGrowth});
    glow.raycastTarget = false;
    glow.color.a = 0.0f;
    badge.AddComponent<ImageFlashFade>().flashImage = &glow;
}

// The HUD frame follows the time of day at its plates' edges: a rim just
// outside each plate, ink by day (the plate stands clear of the bright sky)
// and pale by night (it stands clear of the dark one). The plates and their
// texts keep their own colours, so every line reads the same at all hours.
void TimeOfDayRim(GameObject& plate) {
    engine::UIImage& rim = UIBuilder::CreatePanel(plate, "Rim", "plateRim");
    RectOf(rim.gameObject()).Stretch({-kRimOutset, -kRimOutset, -kRimOutset, -kRimOutset});
    rim.raycastTarget = false;
    rim.gameObject().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    // The village's sky stays dark through the dawn: the rim turns to ink
    // when the day has come.
    rim.gameObject().AddComponent<UIColorChangeBasedOnTimeOfDay>().darkFrom = DayPhase::Day;
}

// Carries the results of BuildTabs to HudUI. The pointers own nothing; the objects belong to the
// tab strip.
struct Tabs {
    CustomToggle* bar = nullptr;
    engine::LayoutGroup* row = nullptr;
    PerMember<BottomUIState, engine::UIText*> labels{};
    PerMember<BottomUIState, GameObject*> buttons{};
};

Tabs BuildTabs(GameObject& bottomMenu, const HudLayout& layout) {
    Tabs tabs;
    GameObject& strip = UIBuilder::CreateElement(bottomMenu, "Tabs").gameObject();
    RectTransform& rect = RectOf(strip);
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, layout.tabHeight};
    auto& row = strip.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = layout.tabSpacing;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    row.reverseArrangement = ComposedText::RightToLeft();  // Persian reads the tabs from the right
    // On a narrow screen (a phone held upright) the tabs narrow together,
    // down to half their width, and their names take two lines.
    row.controlChildWidth = true;
    tabs.row = &row;
    tabs.bar = &strip.AddComponent<CustomToggle>();
    for (BottomUIState state : AllMembers<BottomUIState>()) {
        engine::Button& tab = UIBuilder::CreateTab(strip, std::string(EnumName(state)), HudUI::TabLabel(state));
        RectOf(tab.gameObject()).sizeDelta = {layout.tabWidth, layout.tabHeight};
        auto* width = tab.gameObject().GetComponent<engine::LayoutElement>();
        if (width == nullptr) width = &tab.gameObject().AddComponent<engine::LayoutElement>();
        width->preferredWidth = layout.tabWidth;
        width->minWidth = layout.tabWidth * 0.5f;
        engine::UIText& label = InLanguage(LabelOf(tab));
        label.style.wrap = true;
        label.style.lineSpacing = kTabLineSpacing;
        // Names may use the tab's width to its rounded corners.
        RectOf(label.gameObject()).Stretch({kTabLabelInset, 0.0f, kTabLabelInset, 0.0f});
        // The HUD types the labels out; the workers label carries its figures.
        if (state == BottomUIState::Workers) {
            Labels::Written(label, "HudUI");
        } else {
            Labels::Keyed(label, HudUI::TabKey(state));
        }
        label.style.fontSize = layout.tabFontSize;
        At(tabs.labels, state) = &label;
        At(tabs.buttons, state) = &tab.gameObject();
        tabs.bar->options.push_back(&tab);
        tabs.bar->selectedImage.push_back(tab.gameObject().Find("Highlight"));
        GameObject* badge = tab.gameObject().Find("Badge");
        tabs.bar->notifications.push_back(badge);
        if (badge != nullptr) PulseBadge(*badge);
    }
    return tabs;
}

// The bar's entries: icon, figure and (while held) name, one per resource.
ResourceUI& BuildResourceBar(GameObject& parent, const HudLayout& layout) {
    engine::UIImage& plate = UIBuilder::CreatePanel(parent, "ResourceBar");
    GameObject& barObject = plate.gameObject();
    TimeOfDayRim(barObject);
    auto& hold = barObject.AddComponent<PressAndHold>();
    hold.targetGraphic = &plate;
    hold.navigable = false;
    hold.look.showStates = false;
    auto& bar = barObject.AddComponent<ResourceUI>();
    bar.bar = &hold;
    bar.entrySize = {layout.entryWidth, layout.entryHeight};
    bar.spacing = layout.barSpacing;
    bar.padding = layout.barPadding;
    const ResourceManager* resources = ResourceManager::GetInstance();
    // In Persian the pairs read from the right: the icon stands right of its
    // figure, and the first resource at the right end of the bar.
    const bool fromRight = ComposedText::RightToLeft();
    bar.rightToLeft = fromRight;
    for (Resource resource : AllMembers<Resource>()) {
        GameObject& entry = UIBuilder::CreateElement(barObject, std::string(EnumName(resource))).gameObject();
        RectOf(entry).sizeDelta = bar.entrySize;
        GameObject& icon = UIBuilder::CreateElement(entry, "Icon").gameObject();
        RectOf(icon).Place({fromRight ? 1.0f : 0.0f, 0.5f}, {0.0f, 0.0f}, {layout.iconSize, layout.iconSize});
        auto& picture = icon.AddComponent<engine::UIImage>();
        picture.sprite = resources ? resources->GetIcon(resource) : std::string{};
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        const float room = layout.iconSize + layout.barSpacing;
        const engine::Insets beside{fromRight ? 0.0f : room, 0.0f, fromRight ? room : 0.0f, 0.0f};
        engine::UIText& figure = Labels::Written(UIBuilder::CreateText(entry, "Quantity", "0", "body"), "ResourceUI");
        Labels::Aligned(figure, engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleRight);
        RectOf(figure.gameObject()).Stretch(beside);
        figure.style.fontSize = layout.barFontSize;
        figure.shrinkToFit = true;
        engine::UIText& name = InLanguage(UIBuilder::CreateText(entry, "Name", "", "small"));
        Labels::Keyed(name, resource);
        Labels::Aligned(name, engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleRight);
        RectOf(name.gameObject()).Stretch(beside);
        name.style.fontSize = layout.nameFontSize;
        name.shrinkToFit = true;
        name.gameObject().SetActive(false);
        At(bar.resourceQuantityDisplay, resource) = &figure;
        At(bar.resourceNameDisplay, resource) = &name;
        At(bar.resourceQuantity, resource) = &entry;
        entry.SetActive(false);
    }
    return bar;
}

// One of the status line's texts, at the message size, shrunk to fit and
// letting presses through, anchored towards the clock's icon between them.
engine::UIText& StatusText(GameObject& row, std::string name, std::string source, const HudLayout& layout,
                           engine::TextAnchor leftToRight, engine::TextAnchor rightToLeft) {
    engine::UIText& text = Labels::Written(InLanguage(UIBuilder::CreateText(row, std::move(name), "", "body")), std::move(source));
    text.style.fontSize = layout.messageFontSize;
    text.shrinkToFit = true;
    text.raycastTarget = false;
    Labels::Aligned(text, leftToRight, rightToLeft);
    RectOf(text.gameObject()).sizeDelta = {0.0f, layout.messageFontSize * 1.6f};
    return text;
}

// The day, the player's health and the clock, on one line under the bar:
// "Day 2 · Health 180/200  (sun) Dusk in 0:23". Persian reads it from the right.
void BuildStatusRow(GameObject& top, const HudLayout& layout) {
    const float height = layout.messageFontSize * 1.6f;
    // On a plate of its own, as wide as what it says: the sky behind it
    // may be the sun's brightest.
    engine::UIImage& plate = UIBuilder::CreatePanel(top, "Status");
    plate.raycastTarget = false;
    GameObject& row = plate.gameObject();
    TimeOfDayRim(row);
    RectOf(row).sizeDelta = {layout.messageMaxWidth, height};
    auto& line = row.AddComponent<engine::HorizontalLayoutGroup>();
    line.spacing = layout.margin * 0.6f;
    line.padding = {layout.margin, 0.0f, layout.margin, 0.0f};
    line.childAlignment = engine::TextAnchor::MiddleCenter;
    line.reverseArrangement = ComposedText::RightToLeft();
    line.controlChildWidth = true;
    line.fitWidth = true;

    engine::UIText& status = StatusText(row, "DayAndHealth", "ShowDayAndHealth", layout, engine::TextAnchor::MiddleRight,
                                        engine::TextAnchor::MiddleLeft);
    status.gameObject().AddComponent<ShowDayAndHealth>().line = &status;

    GameObject& icon = UIBuilder::CreateElement(row, "ClockIcon").gameObject();
    RectOf(icon).sizeDelta = {height, height};
    icon.AddComponent<engine::LayoutElement>().preferredWidth = height * 0.9f;
    auto& picture = icon.AddComponent<engine::UIImage>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    engine::UIText& clock = StatusText(row, "Clock", "ShowDayClock", layout, engine::TextAnchor::MiddleLeft,
                                       engine::TextAnchor::MiddleRight);
    auto& shown = clock.gameObject().AddComponent<ShowDayClock>();
    shown.line = &clock;
    shown.icon = &picture;
}

// The resource bar with the message line under it, centred along the top
// and kept clear of the pause button's column at either side.
void BuildTop(GameObject& safe, const HudLayout& layout, MessagesUI& messages) {
    GameObject& top = UIBuilder::CreateElement(safe, "Top").gameObject();
    RectTransform& rect = RectOf(top);
    const float sideColumn = layout.pauseSize + 2.0f * layout.margin;
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.anchoredPosition = {0.0f, layout.margin};
    rect.sizeDelta = {-2.0f * sideColumn, 0.0f};
    auto& stack = top.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = layout.messageGap;
    stack.childAlignment = engine::TextAnchor::UpperCenter;
    stack.fitHeight = true;

    ResourceUI& bar = BuildResourceBar(top, layout);
    bar.maxWidth = layout.messageMaxWidth;

    BuildStatusRow(top, layout);

    engine::UIImage& line = UIBuilder::CreatePanel(top, "MessageLine");
    line.raycastTarget = false;
    TimeOfDayRim(line.gameObject());
    // As wide as the column between the pause button's columns, up to its most.
    RectOf(line.gameObject()).sizeDelta = {layout.messageMaxWidth, layout.messageHeight};
    RectOf(line.gameObject()).maxSize = {layout.messageMaxWidth, 0.0f};
    line.gameObject().AddComponent<engine::LayoutElement>().fillAcross = true;
    // The line grows from its reading start: from the left, or in Persian
    // (revealed from its end) from the right, so typed letters never shift.
    engine::UIText& text =
        Labels::Written(InLanguage(UIBuilder::CreateText(line.gameObject(), "Text", "", "body")), "MessagesUI");
    Labels::Aligned(text, engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleRight);
    RectOf(text.gameObject()).Stretch({layout.margin, 0.0f, layout.margin, 0.0f});
    text.style.fontSize = layout.messageFontSize;
    text.shrinkToFit = true;
    // A long message takes two lines on a narrow screen. Not in Persian: its
    // messages arrive in display order, split into lines already when long,
    // and are typed from their end.
    text.style.wrap = !ComposedText::RightToLeft();
    text.style.lineSpacing = kTabLineSpacing;
    messages.output = &line.gameObject();
    messages.outputText = &text;
    messages.sound = layout.messageLetter;
    line.gameObject().SetActive(false);
}

void BuildCorner(GameObject& safe, const HudLayout& layout, GameUI& screens, ButtonBindings& bind) {
    engine::Button& pause = UIBuilder::CreateButton(safe, "Pause", "II");
    Labels::Written(LabelOf(pause), "a symbol, the same in every language");
    RectOf(pause.gameObject()).Place({1.0f, 0.0f}, {-layout.margin, layout.margin}, {layout.pauseSize, layout.pauseSize});
    bind.Bind(pause, [&screens] { screens.Pause(); });
    TimeOfDayRim(pause.gameObject());
    // The symbol is drawn after the rim, as over every plate.
    if (GameObject* symbol = pause.gameObject().Find("Label")) {
        symbol->SetParent(nullptr);
        symbol->SetParent(&pause.gameObject());
    }

    // The saving sign glows under the pause button at each dawn.
    GameObject& sign = UIBuilder::CreateElement(safe, "SavingSign").gameObject();
    const float inset = layout.margin + (layout.pauseSize - layout.savingSize) * 0.5f;
    RectOf(sign).Place({1.0f, 0.0f}, {-inset, 2.0f * layout.margin + layout.pauseSize},
                       {layout.savingSize, layout.savingSize});
    auto& group = sign.AddComponent<engine::UIGroup>();
    group.blocksRaycasts = false;
    auto& ember = sign.AddComponent<engine::UIImage>();
    ember.sprite = "world/Ember.svg";
    ember.preserveAspect = true;
    ember.raycastTarget = false;
    sign.AddComponent<SavingDisplay>().savingText = &group;
}

void BuildBottomMenu(GameObject& safe, const HudLayout& layout, HudUI& hud) {
    GameObject& menu = UIBuilder::CreateElement(safe, "BottomMenu").gameObject();
    RectTransform& rect = RectOf(menu);
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -layout.margin};
    rect.sizeDelta = {-2.0f * layout.margin, layout.panelHeight + layout.panelGap + layout.tabHeight};
    rect.maxSize = {layout.panelMaxWidth, 0.0f};

    GameObject& panels = UIBuilder::CreateElement(menu, "Panels").gameObject();
    RectTransform& area = RectOf(panels);
    area.anchorMin = {0.0f, 0.0f};
    area.anchorMax = {1.0f, 0.0f};
    area.pivot = {0.5f, 0.0f};
    area.sizeDelta = {0.0f, layout.panelHeight};
    At(hud.UIStates, BottomUIState::Tasks) = &BuildTaskPanel(panels).gameObject();
    At(hud.UIStates, BottomUIState::Build) = &BuildBuildPanel(panels).gameObject();
    At(hud.UIStates, BottomUIState::Crafting) = &BuildCraftingPanel(panels).gameObject();
    At(hud.UIStates, BottomUIState::Workers) = &BuildWorkersPanel(panels).gameObject();
    At(hud.UIStates, BottomUIState::Trade) = &BuildTradePanel(panels).gameObject();

    const Tabs tabs = BuildTabs(menu, layout);
    hud.BottomMenu = tabs.bar;
    hud.layoutGroup = tabs.row;
    hud.TabTexts = tabs.labels;
    hud.BottomMenuOptions = tabs.buttons;
}

// A centred window of a menu screen: a column that fits its content. It
// shows at once, ready for the next tap: a menu that grew in would refuse
// the player's (and a script's) Resume for its first 0.3 s.
GameObject& Window(GameObject& screen, const HudLayout& layout) {
    const engine::Theme& theme = engine::Theme::Get();
    engine::UIImage& plate = UIBuilder::CreatePanel(screen, "Window");
    GameObject& window = plate.gameObject();
    RectOf(window).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {layout.menuWidth, 400.0f});
    auto& column = window.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = engine::Insets::All(theme.metric("padding"));
    column.spacing = theme.metric("spacing");
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.fitHeight = true;
    // The pause, quit and game-over windows grow in, on the real clock (the
    // game is stopped under them), pressable from the first moment.
    window.AddComponent<AnimateCanvasGroupWhenShown>().realtime = true;
    return window;
}

engine::UIText& WindowText(GameObject& window, std::string name, float size, const HudLayout& layout,
                           std::string_view role = "body") {
    engine::UIText& label =
        InLanguage(UIBuilder::CreateText(window, std::move(name), "", role, engine::TextAnchor::MiddleCenter));
    label.style.fontSize = size;
    label.shrinkToFit = true;
    // 40 units stay free at each side of the window. The height allows one line with some air: a
    // size of 40 gives 64.
    RectOf(label.gameObject()).sizeDelta = {layout.menuWidth - 80.0f, size * 1.6f};
    return label;
}

engine::Button& WindowButton(GameObject& window, std::string name, InterfaceElements key, const HudLayout& layout) {
    engine::Button& button = UIBuilder::CreateButton(window, std::move(name), "");
    // Only the width is set, so the height remains the one the button was created with.
    RectOf(button.gameObject()).sizeDelta.x = layout.menuButtonWidth;
    Labels::Keyed(InLanguage(LabelOf(button)), key);
    return button;
}

GameObject& BuildPauseMenu(GameObject& root, const HudLayout& layout, GameUI& screens, ButtonBindings& bind) {
    GameObject& screen = Layer(root, "PauseMenu", "shade");
    screen.GetComponent<engine::UIImage>()->color.a = 0.0f;  // the shade below dims; this only catches presses
    GameObject& window = Window(screen, layout);
    Labels::Keyed(WindowText(window, "Title", layout.menuTitleSize, layout, "title"), InterfaceElements::PAUSED);
    engine::UIText& day = Labels::Written(WindowText(window, "Day", layout.menuTextSize, layout), "ShowGameDays");
    day.gameObject().AddComponent<ShowGameDays>().days = &day;
    bind.Bind(WindowButton(window, "Resume", InterfaceElements::Resume, layout), [&screens] { screens.Resume(); });
    engine::Button& restart = WindowButton(window, "Restart", InterfaceElements::ReloadDay, layout);
    bind.Bind(restart, [&screens] { screens.Restart(); });
    // A hardcore game has no stored dawn to go back to.
    window.AddComponent<ShowHardcoreUI>().reloadButton = &restart.gameObject();
    bind.Bind(WindowButton(window, "Options", InterfaceElements::OPTIONS, layout), [&screen] {
        if (auto* settings = screen.GetComponent<PauseSettings>()) settings->Open();
    });
    bind.Bind(WindowButton(window, "Quit", InterfaceElements::Quit, layout), [&screens] { screens.OnQuit(); });
    if (layout.ShowsDeveloperButton()) {
        // A developer's tool, never shown to players: it has no table text.
        engine::Button& stock = UIBuilder::CreateButton(window, "AddResources", "Add resources");
        RectOf(stock.gameObject()).sizeDelta.x = layout.menuButtonWidth;
        Labels::Written(LabelOf(stock), "developer builds only, in English");
        bind.Bind(stock, [&screens] { screens.AddResources(); });
    }
    return screen;
}

GameObject& BuildQuitConfirm(GameObject& root, const HudLayout& layout, GameUI& screens, ButtonBindings& bind) {
    GameObject& screen = Layer(root, "QuitConfirm", "shade");
    GameObject& window = Window(screen, layout);
    // The tables have no question of their own: the quit text is asked, with
    // the question mark of the language's script.
    engine::UIText& question =
        Labels::Written(WindowText(window, "Question", layout.menuTitleSize, layout, "title"), "QuitConfirm");
    ComposedText::Show(question, ComposedText::Interface(InterfaceElements::Quit) +
                                     (ComposedText::RightToLeft() ? "\u061F" : "?"));
    engine::UIText& lost = Labels::Written(WindowText(window, "Lost", layout.menuTextSize, layout), "ShowPlaySinceDawn");
    // A sentence with a figure: two lines where one does not hold it.
    lost.style.wrap = true;
    lost.style.lineSpacing = kWrappedLineSpacing;
    RectOf(lost.gameObject()).sizeDelta.y = layout.menuTextSize * 2.7f;
    lost.gameObject().AddComponent<ShowPlaySinceDawn>().line = &lost;
    bind.Bind(WindowButton(window, "QuitYes", InterfaceElements::YES, layout), [&screens] { screens.OnQuitYes(); });
    bind.Bind(WindowButton(window, "QuitNo", InterfaceElements::NO, layout), [&screens] { screens.OnQuitNo(); });
    return screen;
}

GameObject& BuildGameOver(GameObject& root, const HudLayout& layout, GameUI& screens, ButtonBindings& bind) {
    GameObject& screen = Layer(root, "GameOver", "shade");
    screen.GetComponent<engine::UIImage>()->color.a = 0.0f;
    GameObject& window = Window(screen, layout);
    engine::UIText& title =
        Labels::Keyed(WindowText(window, "Title", layout.menuTitleSize, layout, "title"), InterfaceElements::YOU_DIED);
    // Typed out from the text its key wrote when enabled just before.
    auto& typed = title.gameObject().AddComponent<AnimateTextWhenShown>();
    typed.output = &title;
    typed.clock = EffectClock::Real;
    engine::UIText& survived =
        Labels::Written(WindowText(window, "Survived", layout.menuTextSize, layout), "ShowSurvivedForDays");
    survived.style.wrap = true;
    survived.style.lineSpacing = kWrappedLineSpacing;
    RectOf(survived.gameObject()).sizeDelta.y = layout.menuTextSize * 2.7f;
    survived.gameObject().AddComponent<ShowSurvivedForDays>().days = &survived;
    engine::Button& retry = WindowButton(window, "Retry", InterfaceElements::Retry, layout);
    bind.Bind(retry, [&screens] { screens.Restart(); });
    engine::UIText& noReload = Labels::Keyed(WindowText(window, "NoReload", layout.menuTextSize, layout),
                                     InterfaceElements::ReloadIsNotAvailableInHardcoreMode);
    auto& hardcore = window.AddComponent<ShowHardcoreUI>();
    hardcore.reloadButton = &retry.gameObject();
    hardcore.noReload = &noReload.gameObject();
    bind.Bind(WindowButton(window, "MainMenu", InterfaceElements::MainMenu, layout),
              [&screens] { screens.OnQuitYes(); });
    return screen;
}

// The scene's message queue when the village already made one, else a new one.
MessagesUI& MessageQueue(engine::Scene& scene, GameObject& root) {
    // Returns at the first queue found, so messages sent before the interface existed and those
    // sent later go through the same one. An empty result falls through to a new queue on the
    // root.
    for (MessagesUI* found : scene.FindObjectsOfType<MessagesUI>(true)) return *found;
    return root.AddComponent<MessagesUI>();
}

// The player character carries its damage indicator; the HUD gives it the
// screen to flash. Without a player yet, the flash keeps an indicator itself.
void WireDamageFlash(engine::Scene& scene, engine::UIImage& flash) {
    // Remembers whether an indicator was found. The player should exist before the interface is
    // attached, as only indicators present now are given the screen.
    bool wired = false;
    for (PlayerTakesDamageIndicator* indicator : scene.FindObjectsOfType<PlayerTakesDamageIndicator>(true)) {
        indicator->flash = &flash;
        wired = true;
    }
    if (!wired) flash.gameObject().AddComponent<PlayerTakesDamageIndicator>().flash = &flash;
}

void ConfigureFloatingTexts(engine::Scene& scene, const HudLayout& layout) {
    const float size = layout.floatingTextSize;
    for (FloatingTextManager* manager : scene.FindObjectsOfType<FloatingTextManager>(true)) {
        // The size is copied into the lambda because the layout is a local of
        // AttachVillageInterface and is gone when the manager asks for its first text.
        manager->ftTemplate = [size](engine::Scene& owner) -> FloatingText& {
            auto& text = owner.CreateObject("FloatingText").AddComponent<FloatingText>();
            text.fontSize = size;
            return text;
        };
    }
}

}  // namespace

void AttachVillageInterface(engine::Scene& scene) {
    const HudLayout layout = HudLayout::Load();
    engine::Canvas& canvas = UIBuilder::CreateCanvas(scene, "VillageHUD", 5);
    GameObject& root = canvas.gameObject();
    // Built inactive, so that every component is enabled with its fields set.
    root.SetActive(false);
    auto& bind = root.AddComponent<ButtonBindings>();
    auto& screens = root.AddComponent<GameUI>();
    screens.tabClick = layout.tabClick;
    screens.buttonClick = layout.buttonClick;
    screens.menuButtonClick = layout.menuButtonClick;
    auto& hud = root.AddComponent<HudUI>();

    GameObject& hudScreen = UIBuilder::CreateElement(root, "Hud").gameObject();
    RectOf(hudScreen).Stretch();
    RectTransform& safe = UIBuilder::CreateElement(hudScreen, "SafeArea");
    safe.followsSafeArea = true;
    MessagesUI& messages = MessageQueue(scene, root);
    BuildTop(safe.gameObject(), layout, messages);
    BuildCorner(safe.gameObject(), layout, screens, bind);
    BuildBottomMenu(safe.gameObject(), layout, hud);
    AddCompactHud(safe.gameObject(), layout);

    engine::UIImage& flash = UIBuilder::CreatePanel(root, "DamageFlash", "shade");
    RectOf(flash.gameObject()).Stretch();
    flash.sprite.clear();
    flash.color = layout.damageFlash;
    flash.color.a = 0.0f;
    flash.raycastTarget = false;
    WireDamageFlash(scene, flash);

    // The screen pulses red while the player's health is low.
    engine::UIImage& pulse = UIBuilder::CreatePanel(root, "LowHealth", "shade");
    RectOf(pulse.gameObject()).Stretch();
    pulse.sprite.clear();
    pulse.color = layout.damageFlash;
    pulse.color.a = 0.0f;
    pulse.raycastTarget = false;
    root.AddComponent<LowHealthWarning>().pulse = &pulse;

    screens.hud = &hudScreen;
    screens.cameraWithBlur = &Layer(root, "Blur", "shade");
    screens.pauseMenu = &BuildPauseMenu(root, layout, screens, bind);
    screens.quitConfirm = &BuildQuitConfirm(root, layout, screens, bind);
    screens.gameOver = &BuildGameOver(root, layout, screens, bind);
    AddCompactWindows(root, layout);
    // Only the HUD shows when the village opens (GameUI's first frame says so too).
    for (GameObject* screen : {screens.cameraWithBlur, screens.pauseMenu, screens.quitConfirm, screens.gameOver}) {
        screen->SetActive(false);
    }
    // The soundtrack is muffled while the game stands still behind a screen.
    screens.pauseMenu->AddComponent<AudioCutoffFilterWhenShown>();
    screens.gameOver->AddComponent<AudioCutoffFilterWhenShown>();
    ConfigureFloatingTexts(scene, layout);
    root.AddComponent<NightWarning>();
    root.AddComponent<FirstDayHints>();
    BindVillageButtons(scene, root, screens, hud);
    AttachPauseSettings(root, screens);
    root.SetActive(true);
}

}  // namespace game
