/*
 * Builds the dungeon's interface in code and hands its parts to DungeonHud. AttachDungeonInterface
 * makes an inactive canvas, puts the HUD and the click bindings on its root, and lets the builders
 * add the map, message line, task buttons and menu panels, storing pointers in the HUD as they go.
 * Clicks then run from a button through DungeonButtonBindings to a HUD method, while the task
 * cards go through DungeonButton. Sizes come from DungeonTuning and wording from VillageLabels.
 * The root is activated last, once the HUD's fields are filled.
 */
#include "game/Scenes/DungeonInterface.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "game/Dungeon/DungeonButton.h"
#include "game/Dungeon/DungeonButtonClickSound.h"
#include "game/Dungeon/DungeonHud.h"
#include "game/Dungeon/DungeonManager.h"
#include "game/Dungeon/DungeonPointUI.h"
#include "game/Localization/LocalizationController.h"
#include "game/Scenes/DungeonTuning.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/MessagesUI.h"
#include "game/UI/Village/ResourceQuantity.h"
#include "game/UI/Village/ShowHardcoreUI.h"
#include "game/UI/Village/VillageLabels.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::UIBuilder;
using Labels = VillageLabels;

// Keeps the panels' click subscriptions for as long as the interface lives.
class DungeonButtonBindings : public engine::Component {
public:
    void Bind(engine::Button& button, std::function<void()> action) {
        mKept.push_back(button.onClick.Subscribe(std::move(action)));
    }

private:
    std::vector<engine::Subscription> mKept;
};

// The object must have a RectTransform: the pointer is dereferenced without a test, so this is
// meant for elements made by UIBuilder.
RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// Relies on the button having a child named "Label" with a UIText on it; neither step is tested.
engine::UIText& LabelOf(engine::Button& button) {
    return *button.gameObject().Find("Label")->GetComponent<engine::UIText>();
}

// Sets font and line spacing once, at the time of the call, and returns the same text so that
// calls can be nested. Without a localization controller the text keeps the style it was created
// with.
engine::UIText& InLanguage(engine::UIText& text) {
    if (const LocalizationController* localization = LocalizationController::GetInstance()) {
        text.style.font = localization->GetAppropriateFont();
        text.style.lineSpacing = localization->GetAppropriateLineSpacing();
    }
    return text;
}

// ---- The HUD panel -------------------------------------------------------------

// One marker: a round stone, the line to the next room, and the torch mark of
// the party's room.
DungeonPointUI& Point(GameObject& parent, const DungeonTuning& t) {
    GameObject& marker = UIBuilder::CreateElement(parent, "Room").gameObject();
    RectOf(marker).sizeDelta = {t.pointSize, t.pointSize};
    GameObject& line = UIBuilder::CreateElement(marker, "Line").gameObject();
    RectOf(line).Place({0.0f, 0.5f}, {0.0f, 0.0f}, {t.pointSpacing, t.pointSize * 0.16f});
    // With the pivot at its right end, the line starts at the marker's left edge and reaches
    // leftwards by pointSpacing. That is also the spacing BuildMap gives the row, so the line just
    // fills the gap between two markers.
    RectOf(line).pivot = {1.0f, 0.5f};
    auto& bar = line.AddComponent<engine::UIImage>();
    bar.color = {0.85f, 0.74f, 0.55f, 0.8f};
    bar.raycastTarget = false;
    GameObject& stone = UIBuilder::CreateElement(marker, "Stone").gameObject();
    RectOf(stone).Stretch();
    auto& picture = stone.AddComponent<engine::UIImage>();
    picture.sprite = "dungeon/MapRoom.svg";
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    GameObject& here = UIBuilder::CreateElement(marker, "Highlight").gameObject();
    // Negative insets let the mark stand out beyond the stone by 0.3 of its size on each side: a
    // stone of 50 gets a mark of 80.
    RectOf(here).Stretch({-t.pointSize * 0.3f, -t.pointSize * 0.3f, -t.pointSize * 0.3f, -t.pointSize * 0.3f});
    auto& mark = here.AddComponent<engine::UIImage>();
    mark.sprite = "dungeon/MapRoom_here.svg";
    mark.preserveAspect = true;
    mark.raycastTarget = false;
    here.SetActive(false);
    auto& point = marker.AddComponent<DungeonPointUI>();
    point.line = &line;
    point.highlight = &here;
    return point;
}

void BuildMap(GameObject& safe, const DungeonTuning& t, DungeonHud& hud) {
    GameObject& map = UIBuilder::CreateElement(safe, "Map").gameObject();
    // The height of 1.6 stones is one stone plus the row's padding of 0.3 above and below, which
    // is also what the highlight needs. The width starts at 0 and is left to fitWidth.
    RectOf(map).Place({0.0f, 0.0f}, {t.margin, t.margin}, {0.0f, t.pointSize * 1.6f});
    auto& row = map.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = t.pointSpacing;
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    row.padding = engine::Insets::All(t.pointSize * 0.3f);
    row.fitWidth = true;
    auto& plate = map.AddComponent<engine::UIImage>();
    UIBuilder::ApplyLook(plate, "panel");
    plate.raycastTarget = false;
    hud.pointsParent = &map;
    hud.pointPrototype = &Point(map, t);
    // The tuning is captured by value, so the function kept in the HUD holds its own copy. It
    // builds further markers exactly like the prototype made above.
    hud.pointTemplate = [t](GameObject& parent) -> DungeonPointUI& { return Point(parent, t); };
}

void BuildMessageLine(engine::Scene& scene, GameObject& safe, GameObject& root, const DungeonTuning& t) {
    engine::UIImage& line = UIBuilder::CreatePanel(safe, "MessageLine");
    line.raycastTarget = false;
    // The map ends 1.6 stones below the margin and this line starts at 1.9, which leaves a gap of
    // 0.3 stones: with stones of 50 the map is 80 high and the gap is 15.
    RectOf(line.gameObject()).Place({0.5f, 0.0f}, {0.0f, t.margin + t.pointSize * 1.9f}, {t.messageWidth, t.messageHeight});
    engine::UIText& text = Labels::Written(InLanguage(UIBuilder::CreateText(line.gameObject(), "Text", "", "body")), "MessagesUI");
    Labels::Aligned(text, engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleRight);
    RectOf(text.gameObject()).Stretch({t.margin, 0.0f, t.margin, 0.0f});
    text.style.fontSize = t.messageFontSize;
    text.shrinkToFit = true;
    MessagesUI* messages = nullptr;
    // Reuses a MessagesUI that the scene already has and points it at this line; if several are
    // found the last one is taken. Only when there is none does the root get a new one.
    for (MessagesUI* found : scene.FindObjectsOfType<MessagesUI>(true)) messages = found;
    if (messages == nullptr) messages = &root.AddComponent<MessagesUI>();
    messages->output = &line.gameObject();
    messages->outputText = &text;
    messages->sound = t.buttonClick;
    line.gameObject().SetActive(false);
}

// Gives the text key for a task's card; some keys are named differently from their task, such as
// MoveForward for MoveToNextArea. The return after the switch serves a value without a case, so a
// task added to the enum reads ATTACK until it gets its own.
InterfaceElements TaskLabel(DungeonTasks task) {
    switch (task) {
        case DungeonTasks::Attack: return InterfaceElements::ATTACK;
        case DungeonTasks::MoveToNextArea: return InterfaceElements::MoveForward;
        case DungeonTasks::Finish: return InterfaceElements::Finish;
        case DungeonTasks::Retreat: return InterfaceElements::Retreat;
        case DungeonTasks::OpenTreasure: return InterfaceElements::OpenSack;
        case DungeonTasks::SearchPile: return InterfaceElements::SearchPile;
        case DungeonTasks::IgnorePile: return InterfaceElements::IgnorePile;
        case DungeonTasks::Heal: return InterfaceElements::Heal;
        case DungeonTasks::Examine: return InterfaceElements::Examine;
    }
    return InterfaceElements::ATTACK;
}

void BuildTaskRow(GameObject& safe, const DungeonTuning& t, DungeonHud& hud) {
    GameObject& strip = UIBuilder::CreateElement(safe, "DungeonTasks").gameObject();
    RectTransform& rect = RectOf(strip);
    // The strip is anchored to both sides of the bottom edge, so its width is the parent's width
    // plus a negative delta: with a margin of 20, a parent 1900 wide gives a strip of 1860.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -t.margin};
    rect.sizeDelta = {-2.0f * t.margin, t.buttonHeight};
    auto& row = strip.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = t.buttonSpacing;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    // The direction is read once, while the row is built.
    row.reverseArrangement = ComposedText::RightToLeft();  // Persian reads the choices from the right
    // On a narrow screen the choices narrow together (down to 60 %) and
    // their names take two lines.
    row.controlChildWidth = true;
    // Makes one card for each member of the enum, hidden at first, and files its DungeonButton
    // under that task in the HUD's table. The HUD can therefore look up a button by task without
    // searching the scene.
    for (DungeonTasks task : AllMembers<DungeonTasks>()) {
        engine::Button& card = UIBuilder::CreateButton(strip, std::string(EnumName(task)), "");
        RectOf(card.gameObject()).sizeDelta = {t.buttonWidth, t.buttonHeight};
        // The button may already carry a LayoutElement, so one is added only when none is found. A
        // preferred width of 300 gives a minimum of 180.
        auto* width = card.gameObject().GetComponent<engine::LayoutElement>();
        if (width == nullptr) width = &card.gameObject().AddComponent<engine::LayoutElement>();
        width->preferredWidth = t.buttonWidth;
        width->minWidth = t.buttonWidth * 0.6f;
        engine::UIText& label = InLanguage(LabelOf(card));
        label.style.wrap = true;
        // Must come after InLanguage, which may have set the language's own line spacing; the
        // two-line names use 1.0 instead.
        label.style.lineSpacing = 1.0f;
        Labels::Keyed(label, TaskLabel(task));
        label.style.fontSize = t.buttonFontSize;
        label.shrinkToFit = true;
        engine::Slider& bar = UIBuilder::CreateSlider(card.gameObject(), "Progress", false);
        RectTransform& barRect = RectOf(bar.gameObject());
        // The bar lies along the card's bottom edge, raised by 12 units and 36 narrower than the
        // card, which is 18 on each side.
        barRect.anchorMin = {0.0f, 1.0f};
        barRect.anchorMax = {1.0f, 1.0f};
        barRect.pivot = {0.5f, 1.0f};
        barRect.anchoredPosition = {0.0f, -12.0f};
        barRect.sizeDelta = {-36.0f, engine::Theme::Get().metric("barHeight")};
        bar.gameObject().SetActive(false);
        auto& button = card.gameObject().AddComponent<DungeonButton>();
        button.assignedTask = task;
        button.Bind(card);
        button.progressBar = &bar;
        card.gameObject().SetActive(false);
        At(hud.taskButtons, task) = &button;
    }
}

// ---- Menu panels ---------------------------------------------------------------

GameObject& Layer(GameObject& parent, std::string name, std::string_view look) {
    engine::UIImage& image = UIBuilder::CreatePanel(parent, std::move(name), look);
    RectOf(image.gameObject()).Stretch();
    return image.gameObject();
}

// Makes a centred column that the callers fill from top to bottom, in the order of their calls.
// The 400 is only a starting height, since fitHeight takes it from the contents.
GameObject& Window(GameObject& screen, const DungeonTuning& t) {
    const engine::Theme& theme = engine::Theme::Get();
    GameObject& window = UIBuilder::CreatePanel(screen, "Window").gameObject();
    RectOf(window).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {t.menuWidth, 400.0f});
    auto& column = window.AddComponent<engine::VerticalLayoutGroup>();
    column.padding = engine::Insets::All(theme.metric("padding"));
    column.spacing = theme.metric("spacing");
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.fitHeight = true;
    return window;
}

engine::UIText& WindowText(GameObject& window, std::string name, InterfaceElements key, std::string_view role,
                           const DungeonTuning& t) {
    engine::UIText& label =
        InLanguage(UIBuilder::CreateText(window, std::move(name), "", role, engine::TextAnchor::MiddleCenter));
    const float size = engine::Theme::Get().fontSize(role);
    label.shrinkToFit = true;
    // The box is 1.6 times the role's font size high, so a size of 40 gets 64 units. Text too long
    // for the box shrinks instead of widening the window.
    RectOf(label.gameObject()).sizeDelta = {t.menuWidth - 80.0f, size * 1.6f};
    return Labels::Keyed(label, key);
}

engine::Button& WindowButton(GameObject& window, std::string name, InterfaceElements key, const DungeonTuning& t) {
    engine::Button& button = UIBuilder::CreateButton(window, std::move(name), "");
    // Only the width is changed; the height stays as CreateButton set it.
    RectOf(button.gameObject()).sizeDelta.x = t.menuButtonWidth;
    Labels::Keyed(InLanguage(LabelOf(button)), key);
    return button;
}

// The click actions hold the HUD by reference. The HUD and the bindings sit on the same root
// object, so they belong to one canvas. Nothing here shows or hides the screen;
// AttachDungeonInterface stores it in the HUD and turns it off.
GameObject& BuildPause(GameObject& root, const DungeonTuning& t, DungeonHud& hud, DungeonButtonBindings& bind) {
    GameObject& screen = Layer(root, "PauseMenu", "shade");
    GameObject& window = Window(screen, t);
    WindowText(window, "Title", InterfaceElements::PAUSED, "title", t);
    bind.Bind(WindowButton(window, "Resume", InterfaceElements::Resume, t), [&hud] { hud.ShowHud(); });
    engine::Button& restart = WindowButton(window, "Restart", InterfaceElements::ReloadDay, t);
    bind.Bind(restart, [&hud] { hud.Restart(); });
    window.AddComponent<ShowHardcoreUI>().reloadButton = &restart.gameObject();
    bind.Bind(WindowButton(window, "Quit", InterfaceElements::MainMenu, t), [&hud] { hud.OnQuit(); });
    return screen;
}

GameObject& BuildGameOver(GameObject& root, const DungeonTuning& t, DungeonHud& hud, DungeonButtonBindings& bind) {
    GameObject& screen = Layer(root, "GameOver", "shade");
    GameObject& window = Window(screen, t);
    WindowText(window, "Title", InterfaceElements::YOU_DIED, "title", t);
    engine::Button& retry = WindowButton(window, "Restart", InterfaceElements::Retry, t);
    bind.Bind(retry, [&hud] { hud.Restart(); });
    engine::UIText& noReload =
        WindowText(window, "NoReload", InterfaceElements::ReloadIsNotAvailableInHardcoreMode, "body", t);
    // Both the retry button and the notice are handed over here, while the pause menu has no
    // notice and passes only its restart button.
    auto& hardcore = window.AddComponent<ShowHardcoreUI>();
    hardcore.reloadButton = &retry.gameObject();
    hardcore.noReload = &noReload.gameObject();
    bind.Bind(WindowButton(window, "Quit", InterfaceElements::MainMenu, t), [&hud] { hud.OnQuit(); });
    return screen;
}

// Builds one line of the loot list. Name and quantity both stretch over the whole row and are kept
// apart by their alignment alone, left and right, so a very long name could reach the number.
ResourceQuantity& LootRow(GameObject& parent, const DungeonTuning& t) {
    GameObject& row = UIBuilder::CreateElement(parent, "Row").gameObject();
    RectOf(row).sizeDelta = {t.menuWidth - 120.0f, t.lootRowHeight};
    // The list fits its rows: each says how tall it is.
    auto& size = row.AddComponent<engine::LayoutElement>();
    size.preferredWidth = t.menuWidth - 120.0f;
    size.preferredHeight = t.lootRowHeight;
    auto& pair = row.AddComponent<ResourceQuantity>();
    pair.resource = &InLanguage(UIBuilder::CreateText(row, "Name", "", "body", engine::TextAnchor::MiddleLeft));
    RectOf(pair.resource->gameObject()).Stretch();
    Labels::Written(*pair.resource, "DungeonHud");
    pair.quantity = &InLanguage(UIBuilder::CreateText(row, "Quantity", "", "body", engine::TextAnchor::MiddleRight));
    RectOf(pair.quantity->gameObject()).Stretch();
    Labels::Written(*pair.quantity, "DungeonHud");
    return pair;
}

GameObject& BuildDungeonOver(GameObject& root, const DungeonTuning& t, DungeonHud& hud, DungeonButtonBindings& bind) {
    GameObject& screen = Layer(root, "DungeonOver", "shade");
    GameObject& window = Window(screen, t);
    WindowText(window, "Title", InterfaceElements::DUNGEON_CLEARED, "title", t);
    WindowText(window, "Heading", InterfaceElements::LootCollected, "heading", t);
    GameObject& list = UIBuilder::CreateElement(window, "Loot").gameObject();
    RectOf(list).sizeDelta = {t.menuWidth - 120.0f, 0.0f};
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 4.0f;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // Room for every kind an expedition can find: two resources, three items.
    constexpr int kLootKinds = 5;
    // Set after the column exists because it uses its spacing. With rows of 40 and a spacing of 4
    // this is 5 * 44 = 220 units; another kind of loot needs a higher count.
    RectOf(list).sizeDelta.y = kLootKinds * (t.lootRowHeight + column.spacing);
    hud.lootParent = &list;
    hud.rqPrototype = &LootRow(list, t);
    // Further rows come from the same builder as the prototype, with a copy of the tuning kept
    // inside the function.
    hud.rqTemplate = [t](GameObject& parent) -> ResourceQuantity& { return LootRow(parent, t); };
    // Until the list has rows it takes no room under the heading.
    hud.rqPrototype->gameObject().SetActive(false);
    bind.Bind(WindowButton(window, "ReturnToSettlement", InterfaceElements::RETURN, t),
              [&hud] { hud.OnReturnToSettlemetButtonClicked(); });
    return screen;
}

}  // namespace

void AttachDungeonInterface(engine::Scene& scene, DungeonManager& manager) {
    const DungeonTuning& t = DungeonTuning::Get();
    engine::Canvas& canvas = UIBuilder::CreateCanvas(scene, "DungeonHUD", 5);
    GameObject& root = canvas.gameObject();
    // Built inactive, so that every component is enabled with its fields set.
    root.SetActive(false);
    auto& bind = root.AddComponent<DungeonButtonBindings>();
    // The HUD has to exist before the builders run, since they write their elements into it and
    // their click actions refer to it.
    auto& hud = root.AddComponent<DungeonHud>();
    auto& click = root.AddComponent<DungeonButtonClickSound>();
    click.buttonClick = t.buttonClick;
    hud.buttonClick = &click;
    manager.hud = &hud;

    GameObject& hudScreen = UIBuilder::CreateElement(root, "Hud").gameObject();
    RectOf(hudScreen).Stretch();
    RectTransform& safe = UIBuilder::CreateElement(hudScreen, "SafeArea");
    // The map, message line, pause button and task row are children of this element and so keep
    // within the safe area; the menu panels hang on the root and cover the full canvas.
    safe.followsSafeArea = true;
    BuildMap(safe.gameObject(), t, hud);
    BuildMessageLine(scene, safe.gameObject(), root, t);
    engine::Button& pause = UIBuilder::CreateButton(safe.gameObject(), "Pause", "II");
    Labels::Written(LabelOf(pause), "a symbol, the same in every language");
    RectOf(pause.gameObject()).Place({1.0f, 0.0f}, {-t.margin, t.margin}, {t.pauseSize, t.pauseSize});
    bind.Bind(pause, [&hud] { hud.ShowPause(); });
    BuildTaskRow(safe.gameObject(), t, hud);

    // This screen is separate from the three panels, so the HUD can switch each of them on its
    // own.
    hud.hud = &hudScreen;
    hud.pause = &BuildPause(root, t, hud, bind);
    hud.gameOver = &BuildGameOver(root, t, hud, bind);
    hud.dungeonOver = &BuildDungeonOver(root, t, hud, bind);
    // Has to follow the three assignments above, because the loop reads the pointers from the HUD.
    for (GameObject* panel : {hud.pause, hud.gameOver, hud.dungeonOver}) panel->SetActive(false);

    engine::UIImage& dark = UIBuilder::CreatePanel(root, "ScreenDark", "shade");
    RectOf(dark.gameObject()).Stretch();
    // Clearing the sprite drops the picture of the "shade" look and leaves a plain black sheet. It
    // takes no clicks and starts hidden, and the HUD gets the image itself, not just its object.
    dark.sprite.clear();
    dark.color = {0.0f, 0.0f, 0.0f, 1.0f};
    dark.raycastTarget = false;
    dark.gameObject().SetActive(false);
    hud.screenDark = &dark;
    root.SetActive(true);
}

}  // namespace game
