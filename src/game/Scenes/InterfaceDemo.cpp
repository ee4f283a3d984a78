/*
 * Builds a panel of sample controls and handles what they do. The builder adds the InterfaceDemo
 * component first, then creates the controls, stores pointers to those it must change later, and
 * subscribes its methods to their events. Handlers mostly answer through Say, which writes the
 * status line. The two tabs share one set of rows: switching tabs rewrites the labels, and the
 * remembered tab tells a row click which text to report. The first ShowTab call therefore has to
 * come after the tabs and rows exist.
 */
#include "game/Scenes/InterfaceDemo.h"

#include <array>
#include <cmath>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Theme.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace game {

namespace {

using engine::GameObject;
using engine::UIBuilder;

constexpr int kRows = 30;
constexpr std::array<const char*, 6> kChores = {"forester", "farmer", "on watch", "asleep", "miner", "tanner"};
constexpr std::array<const char*, 6> kStores = {"wood", "food", "iron", "coal", "skins", "leather"};
constexpr std::array<const char*, 2> kTabNames = {"Villagers", "Stores"};
// From an empty bar, four finished stokes of 0.25 fill it, and the fifth empties it again.
constexpr float kStokeStep = 0.25f;
constexpr float kStokeSeconds = 0.4f;

// What row `row` shows on a tab: a villager's chore, or a store's stock.
std::string RowText(int tab, int row) {
    // Names repeat every six rows, so index 6 is a forester again, like index 0.
    if (tab == 0) return kChores[row % kChores.size()];
    // The amount stays between 1 and 40: index 6 gives 42 % 40 + 1 = 3, hence "3 wood".
    return std::to_string((row * 7) % 40 + 1) + " " + kStores[row % kStores.size()];
}

// Rows count from 0 in code and from 1 on screen, so index 6 on the stores tab reads "Row 7 · 3
// wood".
std::string RowLabel(int tab, int row) { return "Row " + std::to_string(row + 1) + " \u00b7 " + RowText(tab, row); }

engine::VerticalLayoutGroup& Stack(GameObject& object, float spacing) {
    auto& stack = object.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = spacing;
    stack.controlChildWidth = true;
    stack.childForceExpandWidth = true;
    stack.controlChildHeight = true;
    return stack;
}

GameObject& Column(GameObject& parent, std::string name, float share) {
    GameObject& column = UIBuilder::CreateElement(parent, std::move(name)).gameObject();
    Stack(column, engine::Theme::Get().metric("rowSpacing"));
    // The columns split the width by their shares alone, whatever they hold.
    auto& element = column.AddComponent<engine::LayoutElement>();
    // With no preferred width, only the flexible shares count: 1.0 for the controls and 1.5 for
    // the list split 1000 free units into 400 and 600.
    element.preferredWidth = 0.0f;
    element.flexibleWidth = share;
    return column;
}

// The panel hugs the right half of the screen, clear of the backdrop's
// greeting on the left, and keeps a readable size on large tablets.
engine::UIImage& Panel(engine::Canvas& canvas) {
    const engine::Theme& theme = engine::Theme::Get();
    // Clear of a phone's notch and rounded corners.
    engine::RectTransform& safe = UIBuilder::CreateElement(canvas.gameObject(), "SafeArea");
    safe.followsSafeArea = true;
    engine::UIImage& panel = UIBuilder::CreatePanel(safe.gameObject(), "InterfaceDemo");
    auto& rect = *panel.gameObject().GetComponent<engine::RectTransform>();
    rect.pivot = {1.0f, 0.5f};
    rect.Stretch(engine::Insets::All(theme.metric("padding")));
    // Moves the left anchor to the middle of the safe area. It comes after Stretch, which lays out
    // the whole rect and could otherwise overwrite it.
    rect.anchorMin.x = 0.5f;
    rect.maxSize = {1000.0f, 1000.0f};
    auto& stack = Stack(panel.gameObject(), theme.metric("spacing"));
    stack.padding = engine::Insets::All(theme.metric("padding"));
    return panel;
}

// The handlers capture demo by reference, so their subscriptions go to demo.Keep, which ties them
// to the demo's own life. They read its pointers only when they run, which is why the stoke button
// can be wired before the warmth bar exists.
void AddControls(GameObject& body, InterfaceDemo& demo) {
    GameObject& controls = Column(body, "Controls", 1.0f);
    engine::Button& bell = UIBuilder::CreateButton(controls, "Bell", "Ring the bell");
    demo.bellBadge = &UIBuilder::CreateBadge(bell.gameObject(), "Badge");
    // Hidden until the first ring; RingBell shows it and nothing here hides it again.
    demo.bellBadge->gameObject().SetActive(false);
    demo.Keep(bell.onClick.Subscribe([&demo] { demo.RingBell(); }));
    engine::Button& stoke = UIBuilder::CreateButton(controls, "Stoke", "Stoke the fire");
    demo.Keep(stoke.onClick.Subscribe([&demo] { demo.StokeFire(); }));
    UIBuilder::CreateButton(controls, "Locked", "Locked gate").SetInteractable(false);

    demo.volumeLabel = &UIBuilder::CreateText(controls, "VolumeLabel", "Volume 50%", "small");
    engine::Slider& volume = UIBuilder::CreateSlider(controls, "Volume");
    // Must agree with the "Volume 50%" written into the label above, since setting the value this
    // way does not call SetVolume to refresh it.
    volume.SetValueWithoutNotify(0.5f);
    demo.Keep(volume.onValueChanged.Subscribe([&demo](float value) { demo.SetVolume(value); }));
    UIBuilder::CreateText(controls, "WarmthLabel", "Warmth", "small");
    demo.warmth = &UIBuilder::CreateSlider(controls, "Warmth", false);
    engine::Toggle& lanterns = UIBuilder::CreateToggle(controls, "Lanterns", "Lanterns lit");
    demo.Keep(lanterns.onValueChanged.Subscribe([&demo](bool lit) { demo.SetLanterns(lit); }));
}

void AddList(GameObject& body, InterfaceDemo& demo) {
    const engine::Theme& theme = engine::Theme::Get();
    GameObject& column = Column(body, "Villagers", 1.5f);
    GameObject& strip = UIBuilder::CreateElement(column, "Tabs").gameObject();
    auto& tabRow = strip.AddComponent<engine::HorizontalLayoutGroup>();
    tabRow.spacing = theme.metric("rowSpacing");
    tabRow.controlChildWidth = true;
    tabRow.controlChildHeight = true;
    tabRow.childForceExpandWidth = true;
    tabRow.childForceExpandHeight = true;
    strip.AddComponent<engine::LayoutElement>().preferredHeight = theme.metric("touchTarget");
    // The bound has to match both kTabNames and the size of demo.tabs. The handler copies tab,
    // because the loop variable is gone by the time of a click.
    for (int tab = 0; tab < 2; ++tab) {
        demo.tabs[tab] = &UIBuilder::CreateTab(strip, kTabNames[tab], kTabNames[tab]);
        demo.Keep(demo.tabs[tab]->onClick.Subscribe([&demo, tab] { demo.ShowTab(tab); }));
    }
    // Something new on the stores tab, until it is opened.
    demo.tabs[1]->gameObject().Find("Badge")->SetActive(true);
    engine::ScrollView& list = UIBuilder::CreateScrollList(column, "List", "Rows");
    GameObject& rows = list.content->gameObject();
    for (int row = 0; row < kRows; ++row) {
        // The object is named by its index from 0, so the object "0" carries the label "Row 1".
        engine::Button& entry = UIBuilder::CreateButton(rows, std::to_string(row), RowLabel(0, row), "row");
        entry.gameObject().GetComponent<engine::RectTransform>()->sizeDelta.y = theme.metric("rowHeight");
        auto* label = entry.gameObject().Find("Label")->GetComponent<engine::UIText>();
        label->style.anchor = engine::TextAnchor::MiddleLeft;
        label->style.fontSize = theme.fontSize("body");
        // Pushed in row order, so that a label's position in the vector is its row number; ShowTab
        // relies on this.
        demo.rowLabels.push_back(label);
        demo.Keep(entry.onClick.Subscribe([&demo, row] { demo.ChooseRow(row); }));
    }
}

}  // namespace

void BuildInterfaceDemo(engine::Scene& scene) {
    const engine::Theme& theme = engine::Theme::Get();
    engine::Canvas& canvas = UIBuilder::CreateCanvas(scene, "DemoCanvas", 10);
    engine::UIImage& panel = Panel(canvas);
    auto& demo = panel.gameObject().AddComponent<InterfaceDemo>();

    UIBuilder::CreateText(panel.gameObject(), "Title", "Interface check", "title");
    demo.status = &UIBuilder::CreateText(panel.gameObject(), "Status", "Tap or click, or move with the arrows and press Submit.", "small");
    demo.status->color = theme.color("textMuted");

    GameObject& body = UIBuilder::CreateElement(panel.gameObject(), "Body").gameObject();
    auto& columns = body.AddComponent<engine::HorizontalLayoutGroup>();
    columns.spacing = theme.metric("padding");
    columns.controlChildWidth = true;
    columns.controlChildHeight = true;
    columns.childForceExpandHeight = true;
    // The body takes the height that the title and status line leave over.
    body.AddComponent<engine::LayoutElement>().flexibleHeight = 1.0f;
    AddControls(body, demo);
    AddList(body, demo);
    // Sets the highlight and the row texts to match the first tab; it comes last because it walks
    // the tabs and labels made above.
    demo.ShowTab(0);
}

void InterfaceDemo::Say(std::string text) {
    if (status != nullptr) status->SetText(std::move(text));
}

void InterfaceDemo::RingBell() {
    ++mRings;
    if (bellBadge != nullptr) bellBadge->gameObject().SetActive(true);
    Say("The bell rang " + std::to_string(mRings) + (mRings == 1 ? " time." : " times."));
}

// Raises the bar by one step from the value it shows now: 0.5 goes to 0.75, and 0.9 is capped at
// 1.0.
void InterfaceDemo::StokeFire() {
    if (warmth == nullptr) return;
    const float from = warmth->value();
    // A full fire burns down to embers on the next stoke.
    const float to = from >= 1.0f ? 0.0f : std::min(1.0f, from + kStokeStep);
    // The callback holds the slider itself rather than this component, and the owner token ties
    // the tween to the component's lifetime.
    engine::Slider* bar = warmth;
    engine::TweenManager::Get()
        .Float(from, to, kStokeSeconds, [bar](float value) { bar->SetValue(value); })
        .SetOwner(LifetimeToken());
    // The message follows the target value, so it appears at once while the bar still moves.
    Say(to == 0.0f ? "The fire settles to embers." : to >= 1.0f ? "The fire roars." : "The fire burns warmer.");
}

void InterfaceDemo::SetVolume(float value) {
    // Rounds to the nearest percent where a plain cast would cut off: 0.666 shows as 67, not 66.
    const int percent = static_cast<int>(std::lround(value * 100.0f));
    if (volumeLabel != nullptr) volumeLabel->SetText("Volume " + std::to_string(percent) + "%");
}

void InterfaceDemo::SetLanterns(bool lit) { Say(lit ? "The lanterns are lit." : "The lanterns are out."); }

// The text depends on the open tab: index 6 reports "forester" for the villagers and "3 wood" for
// the stores.
void InterfaceDemo::ChooseRow(int row) { Say("Row " + std::to_string(row + 1) + " chosen (" + RowText(mTab, row) + ")."); }

// Only labels, highlights and badges change; the row objects and their subscriptions stay. Opening
// a tab clears its badge, and leaving the tab does not bring it back.
void InterfaceDemo::ShowTab(int tab) {
    mTab = tab;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (tabs[i] == nullptr) continue;
        tabs[i]->gameObject().Find("Highlight")->SetActive(i == tab);
        if (i == tab) tabs[i]->gameObject().Find("Badge")->SetActive(false);
    }
    for (std::size_t row = 0; row < rowLabels.size(); ++row) rowLabels[row]->SetText(RowLabel(tab, static_cast<int>(row)));
}

}  // namespace game
