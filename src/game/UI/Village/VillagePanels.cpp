/*
 * Builds the village's bottom-menu panels from scene objects and writes the cost lines on their
 * cards. Sizes and colours come from one tuning record, loaded on first use and shared by the
 * builders. A panel starts as a strip holding a scrolling row; cards are added to the row, then
 * given their face, plate, bar and component, and the panel component receives pointers to the
 * widgets it will update later. The last functions offer the same pieces to panels built
 * elsewhere, so their cards match these in size and look.
 */
#include "game/UI/Village/VillagePanels.h"

#include "game/UI/Village/CardFace.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/TextSystem.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollView.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/BuildButton.h"
#include "game/UI/Village/BuildUI.h"
#include "game/UI/Village/CardStripFit.h"
#include "game/UI/Village/CardStripTuning.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/ItemButton.h"
#include "game/UI/Village/ItemUI.h"
#include "game/UI/Village/TaskButton.h"
#include "game/UI/Village/TasksUI.h"
#include "game/UI/Village/VillageLabels.h"
#include "game/Localization/InterfaceElements.h"
#include "game/Core/Job.h"
#include "game/Core/JsonReader.h"
#include "game/World/ResourceManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Insets;
using engine::RectTransform;
using engine::UIBuilder;
using engine::UIText;

// The tuning of assets/scenes/panels.json; the defaults are the file's values.
struct PanelTuning {
    CardStripTuning strip;
    float cardPadding = 16.0f;
    float titleHeight = 60.0f;
    float gap = 8.0f;
    float barHeight = 22.0f;
    float taskWidth = 330.0f;
    float entryWidth = 400.0f;
    float titleSize = 34.0f;
    float lineSize = 28.0f;
    float lineSpacing = 1.05f;
    engine::Color plate = engine::Color::FromBytes(0xF3, 0xE6, 0xCA);
    engine::Color ink = engine::Color::FromBytes(0x3A, 0x26, 0x18);
    // Without the file no task claims a start and none is exclusive.
    PerMember<Tasks, CharacterState> linkedAction = Filled(CharacterState::SendScouts);
    PerMember<Tasks, bool> exclusive{};

    // Value-initializing the table would give each task the enumeration's zero value, so the
    // intended state is filled in explicitly.
    static PerMember<Tasks, CharacterState> Filled(CharacterState state) {
        PerMember<Tasks, CharacterState> filled{};
        filled.fill(state);
        return filled;
    }
};

// One task's record as read from the file. Its defaults equal those of PanelTuning, so a field
// left out of a record means the same as a missing file.
struct TaskTuning {
    CharacterState linkedAction = CharacterState::SendScouts;
    bool exclusive = false;
};

// Starts from the built-in values and lets the file replace them field by field. A missing file is
// not fatal: it logs a warning and returns the defaults, so the panels can still be built.
PanelTuning LoadTuning() {
    PanelTuning tuning;
    const std::optional<nlohmann::json> file = engine::Assets::LoadJson("scenes/panels.json");
    if (!file) {
        engine::Log::Warning("scenes/panels.json is missing; the panels take their built-in sizes");
        return tuning;
    }
    JsonReader reader(*file, "panels", JsonReader::Rules::Content);
    tuning.strip.Read(reader);
    reader.Object("card", [&](JsonReader& card) {
        card.Float("padding", tuning.cardPadding);
        card.Float("titleHeight", tuning.titleHeight);
        card.Float("gap", tuning.gap);
        card.Float("barHeight", tuning.barHeight);
        card.Float("taskWidth", tuning.taskWidth);
        card.Float("entryWidth", tuning.entryWidth);
    });
    reader.Object("text", [&](JsonReader& text) {
        text.Float("title", tuning.titleSize);
        text.Float("line", tuning.lineSize);
        text.Float("lineSpacing", tuning.lineSpacing);
    });
    reader.Object("colors", [&](JsonReader& colors) {
        CardStripTuning::ReadColor(colors, "plate", tuning.plate);
        CardStripTuning::ReadColor(colors, "ink", tuning.ink);
    });
    PerMember<Tasks, TaskTuning> tasks{};
    reader.PerMemberRecords<Tasks, TaskTuning>("tasks", tasks, [](JsonReader& task) {
        TaskTuning read;
        task.Enum("linkedAction", read.linkedAction);
        task.Bool("exclusive", read.exclusive);
        return read;
    });
    // The records are split into two tables indexed by task, the form in which BuildTaskPanel
    // hands them to TasksUI.
    for (Tasks task : AllMembers<Tasks>()) {
        At(tuning.linkedAction, task) = At(tasks, task).linkedAction;
        At(tuning.exclusive, task) = At(tasks, task).exclusive;
    }
    return tuning;
}

// The file is read on the first call and the result kept for the rest of the run. The builders may
// therefore hold references to it, and a later edit of the file shows after a restart.
const PanelTuning& Tuning() {
    static const PanelTuning tuning = LoadTuning();
    return tuning;
}

// The panel object (filling the HUD's panel area and always active), its
// content (the strip along the bottom, shown with the tab) and the row of
// cards inside a sideways scroll view. The row is named for the console.
struct Strip {
    GameObject* panel = nullptr;
    GameObject* content = nullptr;
    GameObject* row = nullptr;
};

// Builds the nesting panel, Content, List and row. The component of a panel sits on the outer
// object, which stays active, so hiding Content does not disable the component or its
// subscriptions.
Strip BuildStrip(GameObject& parent, const std::string& panelName, const std::string& rowName) {
    const PanelTuning& tuning = Tuning();
    Strip strip;
    RectTransform& panel = UIBuilder::CreateElement(parent, panelName);
    panel.Stretch();
    strip.panel = &panel.gameObject();

    engine::UIImage& plate = UIBuilder::CreatePanel(*strip.panel, "Content");
    auto& plateRect = *plate.gameObject().GetComponent<RectTransform>();
    // Vertical positions count downward here, so anchors and pivot at y = 1 hold the plate to the
    // bottom edge. With the x anchors at 0 and 1, sizeDelta.x is added to the parent's width: a
    // side margin of 10 gives -20, which the centred pivot splits into 10 on each side.
    plateRect.anchorMin = {0.0f, 1.0f};
    plateRect.anchorMax = {1.0f, 1.0f};
    plateRect.pivot = {0.5f, 1.0f};
    plateRect.anchoredPosition = {};
    plateRect.sizeDelta = {-2.0f * tuning.strip.sideMargin, tuning.strip.height};
    strip.content = &plate.gameObject();

    GameObject& list = UIBuilder::CreateElement(*strip.content, "List").gameObject();
    list.GetComponent<RectTransform>()->Stretch(Insets::All(tuning.strip.padding));
    engine::HorizontalLayoutGroup& cards = BuildCardRow(list, rowName, tuning.strip.spacing);
    cards.reverseArrangement = ComposedText::RightToLeft();  // Persian reads the cards from the right
    strip.row = &cards.gameObject();
    // The fit component keeps pointers to the plate and the row, both of which live under this
    // same strip. Its fixed part is the list's padding on both sides, so a padding of 12 gives 24;
    // it must follow any change to the list's insets above.
    auto& fit = strip.content->AddComponent<CardStripFit>();
    fit.plate = &plateRect;
    fit.cards = &cards;
    fit.fixed = 2.0f * tuning.strip.padding;
    return strip;
}

float CardHeight() { return Tuning().strip.CardHeight(); }

// The height of the plate that carries figures and cost lines.
float PlateHeight() {
    // What remains of a card once the other parts are taken off. With the default sizes that is
    // the card height less 32 for padding, 60 for the title, 22 for the bar and 16 for two gaps,
    // 130 in total, and less the description's room. BuildPlate sets its margins from the same
    // terms, so a change to one must be made in the other, or the cost lines will no longer be
    // centred.
    const PanelTuning& tuning = Tuning();
    return CardHeight() - 2.0f * tuning.cardPadding - tuning.titleHeight - tuning.barHeight - 2.0f * tuning.gap -
           CardFace::DescriptionRoom();
}

// A card of the row: a button of the given width, its title along the top
// (or over the whole card when it shows nothing else).
engine::Button& BuildCard(GameObject& row, const std::string& name, float width, bool titleOnly) {
    // Relies on CreateButton supplying a LayoutElement and a child named "Label". Callers look up
    // that same child by name to set the title, so the name has to stay.
    const PanelTuning& tuning = Tuning();
    engine::Button& card = UIBuilder::CreateButton(row, name, "");
    auto* element = card.gameObject().GetComponent<engine::LayoutElement>();
    element->preferredWidth = width;
    // Minimum and preferred height are equal, so the row is given no smaller height to squeeze the
    // card to; the fixed parts inside add up to this height.
    element->preferredHeight = element->minHeight = CardHeight();
    UIText& title = *card.gameObject().Find("Label")->GetComponent<UIText>();
    title.style.fontSize = tuning.titleSize;
    title.style.wrap = true;
    auto& rect = *title.gameObject().GetComponent<RectTransform>();
    // Even a title that fills the card stops above the bar: with the defaults its bottom margin is
    // 16 + 22 + 8 = 46. Otherwise the title would run under the progress bar when a task starts.
    if (titleOnly) {
        rect.Stretch({tuning.cardPadding, tuning.cardPadding, tuning.cardPadding,
                      tuning.cardPadding + tuning.barHeight + tuning.gap});
    } else {
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 0.0f};
        rect.pivot = {0.5f, 0.0f};
        rect.anchoredPosition = {0.0f, tuning.cardPadding};
        rect.sizeDelta = {-2.0f * tuning.cardPadding, tuning.titleHeight};
    }
    return card;
}

// The values are matched to the fields of Geometry by position, so their order here matters.
// Passing the card's own measures lets the face be laid out around the same title and bar.
CardFace::Geometry FaceGeometry() {
    const PanelTuning& tuning = Tuning();
    return {tuning.cardPadding, tuning.titleHeight, tuning.gap, tuning.barHeight};
}

// The light plate between a card's title and its bar, where figures and
// cost lines are written.
GameObject& BuildPlate(engine::Button& card) {
    const PanelTuning& tuning = Tuning();
    GameObject& plate = UIBuilder::CreateElement(card.gameObject(), "Plate").gameObject();
    // The margins go left, top, right, bottom. With the defaults the top one is 16 + 60 + 8 = 84
    // plus the description's room, and the bottom one 46, the same space a title-only card leaves
    // for the bar.
    plate.GetComponent<RectTransform>()->Stretch({tuning.cardPadding,
                                                  tuning.cardPadding + tuning.titleHeight + tuning.gap +
                                                      CardFace::DescriptionRoom(),
                                                  tuning.cardPadding,
                                                  tuning.cardPadding + tuning.barHeight + tuning.gap});
    auto& image = plate.AddComponent<engine::UIImage>();
    image.color = tuning.plate;
    // The plate is a picture lying over the button, so it is taken out of pointer hits and presses
    // go to the card beneath.
    image.raycastTarget = false;
    return plate;
}

// Pinned to the card's bottom edge, one padding above it, in the space the plate and the title
// leave free. It starts hidden, since a card at rest has no progress to show.
engine::Slider& BuildBar(engine::Button& card) {
    const PanelTuning& tuning = Tuning();
    engine::Slider& bar = UIBuilder::CreateSlider(card.gameObject(), "Progress", false);
    auto& rect = *bar.gameObject().GetComponent<RectTransform>();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -tuning.cardPadding};
    rect.sizeDelta = {-2.0f * tuning.cardPadding, tuning.barHeight};
    bar.gameObject().SetActive(false);
    return bar;
}

// The common style of text on a plate. The label starts empty and takes no pointer hits, so that a
// press on the words still counts as a press on the card.
UIText& PlateText(GameObject& parent, const std::string& name, engine::TextAnchor anchor) {
    const PanelTuning& tuning = Tuning();
    UIText& text = UIBuilder::CreateText(parent, name, "", "small", anchor);
    text.style.fontSize = tuning.lineSize;
    text.style.lineSpacing = tuning.lineSpacing;
    text.color = tuning.ink;
    text.raycastTarget = false;
    return text;
}

// Where the lines of a text fall: the top of line i is i x advance, each
// line `height` tall. Measured once per font and size, as the language's
// font decides it.
struct LineMetrics {
    float advance = 0.0f;
    float height = 0.0f;
};

// Results stay in a static map, because ShowCostLines asks again on each refresh and laying out
// text each time would be wasted work. The key has to hold whatever changes the measure: a style
// field that affects line height and is left out of it would return the numbers of another style.
LineMetrics MetricsOf(const engine::TextStyle& style) {
    using Key = std::tuple<int, float, float, int>;
    static std::map<Key, LineMetrics> measured;
    const Key key{static_cast<int>(style.font), style.fontSize, style.lineSpacing,
                  static_cast<int>(engine::TextSystem::language())};
    auto found = measured.find(key);
    if (found == measured.end()) {
        // The sample letters serve to get a line's height and advance; the width of the result is
        // not used.
        const engine::LaidText laid = engine::TextLayout::Layout("Ag", style, 0.0f);
        found = measured.emplace(key, LineMetrics{laid.lineAdvance, laid.lineHeight}).first;
    }
    return found->second;
}

// The lines stand in the middle of the plate, each with its icon on the
// left, as tall as a line; without icons the text takes the plate's width.
void PlaceCostIcons(engine::UIText& text, const std::array<engine::UIImage*, 3>& icons, int count, bool showIcons) {
    const PanelTuning& tuning = Tuning();
    const LineMetrics lines = MetricsOf(text.style);
    // At least one line is counted, so an empty cost still gives a sensible block height and
    // position.
    const int shown = std::clamp(count, 1, 3);
    // The last line adds its height and each line before it one advance. For example, three lines
    // of height 30 with an advance of 35 make 30 + 2 x 35 = 100; on a plate 160 tall they start at
    // (160 - 100) / 2 = 30. The gap is the least start, so a block too tall for the plate still
    // keeps its distance from the top edge.
    const float block = lines.height + static_cast<float>(shown - 1) * lines.advance;
    const float top = std::max(tuning.gap, (PlateHeight() - block) * 0.5f);
    const float size = lines.height;
    // Right to left, each icon stands at the right, where its line begins.
    const bool fromRight = ComposedText::RightToLeft();
    // All three icons are placed, whatever the count, since position does not depend on being
    // shown; ShowCostLines decides which are active. Icon i uses the same advance as text line i,
    // which keeps the two side by side.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (icons[i] == nullptr) continue;
        auto& rect = *icons[i]->gameObject().GetComponent<RectTransform>();
        rect.Place({fromRight ? 1.0f : 0.0f, 0.0f},
                   {fromRight ? -tuning.gap : tuning.gap, top + static_cast<float>(i) * lines.advance}, {size, size});
    }
    // The text gives up an icon's width and one gap on the side where the icons stand. With a gap
    // of 8 and icons of 30, that margin is 8 + 38 = 46 and the opposite one stays 8. Top equals
    // the icons' top, so the first line meets the first icon.
    const float iconRoom = showIcons ? size + tuning.gap : 0.0f;
    const Insets margins{tuning.gap + (fromRight ? 0.0f : iconRoom), top, tuning.gap + (fromRight ? iconRoom : 0.0f),
                         tuning.gap};
    text.gameObject().GetComponent<RectTransform>()->Stretch(margins);
}

struct CostWidgets {
    UIText* text = nullptr;
    std::array<engine::UIImage*, 3> icons{};
};

// Makes the three icons hidden and the text empty; ShowCostLines fills and shows them. The object
// names count from 1 while the array counts from 0, so "Icon1" is icons[0].
CostWidgets BuildCostPlate(engine::Button& card) {
    GameObject& plate = BuildPlate(card);
    CostWidgets widgets;
    for (std::size_t i = 0; i < widgets.icons.size(); ++i) {
        GameObject& icon = UIBuilder::CreateElement(plate, "Icon" + std::to_string(i + 1)).gameObject();
        auto& image = icon.AddComponent<engine::UIImage>();
        image.preserveAspect = true;
        image.raycastTarget = false;
        icon.SetActive(false);
        widgets.icons[i] = &image;
    }
    widgets.text = &PlateText(plate, "Costs", engine::TextAnchor::UpperLeft);
    VillageLabels::Aligned(*widgets.text, engine::TextAnchor::UpperLeft, engine::TextAnchor::UpperRight);
    // A first placement for a single line, so the widgets have a valid position before any cost is
    // known. ShowCostLines places them again for the real number of lines.
    PlaceCostIcons(*widgets.text, widgets.icons, 1, true);
    return widgets;
}

// A row of figures on a task's plate: a caption and, when asked, the value
// beside it (": 3").
struct FigureRow {
    UIText* caption = nullptr;
    UIText* value = nullptr;
};

// Right to left (Persian) the row reads from the right: the caption stands
// at the right end and its value (": 3", ordered by the text system) left
// of it.
FigureRow BuildFigureRow(GameObject& plate, const std::string& name, bool withValue) {
    // The direction is read once, when the row is built, and fixes both the anchor and the order
    // of the children.
    const bool fromRight = ComposedText::RightToLeft();
    const engine::TextAnchor anchor = fromRight ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
    GameObject& row = UIBuilder::CreateElement(plate, name).gameObject();
    auto& line = row.AddComponent<engine::HorizontalLayoutGroup>();
    line.controlChildWidth = true;
    line.controlChildHeight = true;
    line.childAlignment = anchor;
    FigureRow figures;
    // Kept as a lambda because the layout group sets out children in the order they are created:
    // the value must be made before the caption when reading from the right, and after it
    // otherwise. Without a value the pointer stays null, so a caller that passes false must not
    // use it.
    const auto value = [&] {
        if (!withValue) return;
        figures.value = &PlateText(row, "Value", anchor);
        VillageLabels::Written(*figures.value, "TasksUI");
        // Tells the text system to order the value as right-to-left text; left out, the colon and
        // the number could come out in the wrong order.
        figures.value->style.rightToLeft = fromRight;
    };
    if (fromRight) value();
    figures.caption = &PlateText(row, "Caption", anchor);
    if (!fromRight) value();
    return figures;
}

GameObject& BuildFigurePlate(engine::Button& card) {
    // Unlike a cost plate, this one leaves its rows to a vertical layout group, so rows appear in
    // the order they are built and adding one needs no position of its own. Full width is forced
    // so that a row's own alignment can reach either side of the plate.
    GameObject& plate = BuildPlate(card);
    auto& rows = plate.AddComponent<engine::VerticalLayoutGroup>();
    rows.padding = Insets::All(Tuning().gap);
    rows.childAlignment = engine::TextAnchor::MiddleLeft;
    rows.controlChildWidth = true;
    rows.controlChildHeight = true;
    rows.childForceExpandWidth = true;
    return plate;
}

// There is no default case, so a compiler that checks switches over enumerations can report a task
// added without a label. A value that matches no case gets the general ACTIONS text.
InterfaceElements LabelKey(Tasks task) {
    switch (task) {
        case Tasks::GatherWood: return InterfaceElements::GATHER_WOOD;
        case Tasks::WorkInFarm: return InterfaceElements::WORK_IN_FARM;
        case Tasks::WorkInIronMine: return InterfaceElements::WORK_IN_IRON_MINE;
        case Tasks::Attack: return InterfaceElements::ATTACK;
        case Tasks::ReleaseTheTitan: return InterfaceElements::RELEASE_TITAN;
        case Tasks::SkinBeast: return InterfaceElements::SKIN_BEAST;
        case Tasks::ClearPath: return InterfaceElements::CLEAR_WESTERN_PATH;
        case Tasks::ExploreRuins: return InterfaceElements::EXPLORE_DUNGEON;
        case Tasks::OpenTempleGate: return InterfaceElements::OPEN_TEMPLE_GATE;
        case Tasks::TalkToStranger: return InterfaceElements::TALK_TO_STRANGER;
        case Tasks::GiveFood: return InterfaceElements::GIVE_FOOD;
        case Tasks::ImproveTitanSword: return InterfaceElements::UPGRADE_TITAN_WEAPON;
        case Tasks::ImproveTitanArmor: return InterfaceElements::UPGRADE_TITAN_ARMOR;
    }
    return InterfaceElements::ACTIONS;
}

// The panel keeps its fixed labels (filled by their keys' components) and
// the ones its entries write in the language's font.
template <typename Key>
void Keyed(PanelLabels& labels, UIText& label, Key key) {
    labels.Add(VillageLabels::Keyed(label, key));
}

void Written(PanelLabels& labels, UIText* label, std::string source) {
    // A null label is skipped, so an entry may lack one of its texts. For the others, the writer's
    // name is attached and the label joins the list that PanelLabels::Write goes through.
    if (label != nullptr) labels.Add(VillageLabels::Written(*label, std::move(source)));
}

// The expedition's figures: its time window, the warriors (who must go)
// and the alchemists (who may) in the village.
void BuildExpeditionFigures(engine::Button& card, TasksUI& panel) {
    GameObject& plate = BuildFigurePlate(card);
    // This row has no value, so its caption alone is used. In the rows below, BuildFigureRow has
    // already marked the value as written by TasksUI, and it just needs adding to the panel's
    // labels for the font.
    Keyed(panel.labels, *BuildFigureRow(plate, "Window", false).caption, InterfaceElements::DuskToMidnight);
    const FigureRow warriors = BuildFigureRow(plate, "Warriors", true);
    Keyed(panel.labels, *warriors.caption, Job::Warrior);
    panel.labels.Add(*warriors.value);
    const FigureRow alchemists = BuildFigureRow(plate, "Alchemists", true);
    Keyed(panel.labels, *alchemists.caption, Job::Alchemist);
    panel.labels.Add(*alchemists.value);
    panel.warriorsText = warriors.caption;
    panel.warriorsAvailable = warriors.value;
    panel.alchemistsAvailable = alchemists.value;
}

// A titan upgrade's figures: the level reached and the sun stones in store.
void BuildUpgradeFigures(engine::Button& card, TasksUI& panel, bool sword) {
    // Both upgrades share this layout; the flag chooses which set of the panel's fields receives
    // the widgets. The three assignments at the end must choose by the same flag, or one titan
    // card would show the other's figures.
    GameObject& plate = BuildFigurePlate(card);
    const FigureRow level = BuildFigureRow(plate, "Level", true);
    Keyed(panel.labels, *level.caption, InterfaceElements::LEVEL);
    panel.labels.Add(*level.value);
    const FigureRow stones = BuildFigureRow(plate, "SunStones", true);
    Keyed(panel.labels, *stones.caption, Resource::SunStone);
    panel.labels.Add(*stones.value);
    (sword ? panel.TitanSwordLevel : panel.TitanArmorLevel) = level.value;
    (sword ? panel.SwordSunStoneText : panel.ArmorSunStoneText) = stones.caption;
    (sword ? panel.SwordSunStoneQuantity : panel.ArmorSunStoneQuantity) = stones.value;
}

// Feeding the stranger: the food in store against what the stranger asks,
// so a greyed card says what it waits for.
void BuildFeedingFigures(engine::Button& card, TasksUI& panel) {
    GameObject& plate = BuildFigurePlate(card);
    // The panel gets the caption as well as the value, so it can change either of them when the
    // food in store changes.
    const FigureRow food = BuildFigureRow(plate, "Food", true);
    Keyed(panel.labels, *food.caption, Resource::Food);
    panel.labels.Add(*food.value);
    panel.foodText = food.caption;
    panel.foodQuantity = food.value;
}

// The entries of the build and crafting strips, one card per member of the
// enumeration: its title, the cost plate and the bar, written in the
// language's font and hidden until the panel's first refresh shows them.
// `assigned` and `title` name the entry's fields for its member and title.
template <typename Entry, typename Key, typename Entries>
void BuildCostCards(GameObject& row, Entries& entries, Key Entry::*assigned, UIText* Entry::*title,
                    PanelLabels& labels, const std::string& source, std::string_view kind,
                    const std::function<std::string(Key)>& picture) {
    // Cards are created in the order of the enumeration, which is therefore their order in the
    // strip. Each is also named after its member, so renaming a member changes the object's name
    // and the key of its description.
    for (Key key : AllMembers<Key>()) {
        engine::Button& card = BuildCard(row, std::string(EnumName(key)), Tuning().entryWidth, false);
        CardFace::Dress(card, picture(key), CardFace::AboutKey(kind, EnumName(key)), false, FaceGeometry());
        auto& entry = card.gameObject().AddComponent<Entry>();
        // The member is set before Bind, so the entry already knows what it stands for once its
        // button is connected.
        entry.*assigned = key;
        entry.Bind(card);
        entry.*title = card.gameObject().Find("Label")->GetComponent<UIText>();
        const CostWidgets costs = BuildCostPlate(card);
        entry.resourcesText = costs.text;
        entry.icon1 = costs.icons[0];
        entry.icon2 = costs.icons[1];
        entry.icon3 = costs.icons[2];
        entry.progressBar = &BuildBar(card);
        Written(labels, entry.*title, source);
        Written(labels, entry.resourcesText, source);
        card.gameObject().SetActive(false);
        // The table points to the component on the card and does not own it; the panel finds its
        // entries through this table when it refreshes.
        At(entries, key) = &entry;
    }
}

}  // namespace

std::string CostLinesText(const std::array<CostLine, 3>& lines, int count) {
    std::string text;
    const std::string shortOpen = ComposedText::ShortfallOpen();
    // Limits the count to the size of the array: a count of 5 reads three lines, and a negative
    // one reads none and gives an empty text.
    const int shown = std::clamp(count, 0, 3);
    for (int i = 0; i < shown; ++i) {
        const CostLine& line = lines[static_cast<std::size_t>(i)];
        // Stock equal to the requirement is enough. Wood with 3 in store of 5 required reads "Wood
        // 3/5" and is marked as short, while 5/5 is left plain.
        const bool isShort = line.stock < line.required;
        if (isShort) text += shortOpen;
        if (i > 0) text += '\n';
        text += ComposedText::ResourceName(line.resource);
        text += ' ';
        text += std::to_string(line.stock);
        text += '/';
        text += std::to_string(line.required);
        if (isShort) text += ComposedText::kShortfallClose;
    }
    return text;
}

// Refreshes the cost part of a card in place and may be called as often as the stock changes. The
// text and the icons are handled apart, so a card without a text still updates its icons, and null
// icons are passed over.
void ShowCostLines(engine::UIText* text, const std::array<engine::UIImage*, 3>& icons,
                   const std::array<CostLine, 3>& lines, int count, bool showIcons) {
    if (text != nullptr) {
        ComposedText::Show(*text, CostLinesText(lines, count));
        PlaceCostIcons(*text, icons, count, showIcons);
    }
    const ResourceManager* resources = ResourceManager::GetInstance();
    const int shown = std::clamp(count, 0, 3);
    // Goes over all three icons rather than the shown ones, so those left from an earlier, longer
    // cost are switched off. Going from three lines to one hides the second and third.
    for (int i = 0; i < 3; ++i) {
        engine::UIImage* icon = icons[static_cast<std::size_t>(i)];
        if (icon == nullptr) continue;
        const bool used = showIcons && i < shown && resources != nullptr;
        if (used) {
            const std::string& sprite = resources->GetIcon(lines[static_cast<std::size_t>(i)].resource);
            // The sprite is written just when it differs, and the active state below likewise, so
            // a refresh that changes nothing leaves the widgets untouched.
            if (icon->sprite != sprite) icon->sprite = sprite;
        }
        if (icon->gameObject().activeSelf() != used) icon->gameObject().SetActive(used);
    }
}

// Keeps a plain pointer, so the label has to live as long as this list is used. Nothing checks for
// duplicates; adding a label twice merely sets the same style twice.
void PanelLabels::Add(engine::UIText& label) { mLabels.push_back(&label); }

// Sets font and language but never the words, which come from each label's own writer or key. Call
// it again after a change of language or after adding labels, as labels added later keep their
// earlier style until then. Without a LocalizationController nothing is changed.
void PanelLabels::Write() const {
    const LocalizationController* words = LocalizationController::GetInstance();
    if (words == nullptr) return;
    for (engine::UIText* label : mLabels) {
        label->style.font = words->GetAppropriateFont();
        label->style.language = LocalizationController::TextLanguageOf(words->GetCurrentLanguage());
    }
}

}  // namespace game

namespace game {

// Creates a card for every task at once and leaves each hidden, so offering a task later is a
// matter of activating its card. Tuning and colours are handed to the panel before the cards are
// made.
TasksUI& BuildTaskPanel(engine::GameObject& parent) {
    const PanelTuning& tuning = Tuning();
    const Strip strip = BuildStrip(parent, "TaskPanel", "Tasks");
    auto& panel = strip.panel->AddComponent<TasksUI>();
    panel.content = strip.content;
    panel.linkedAction = tuning.linkedAction;
    panel.isTaskExclusive = tuning.exclusive;
    panel.sufficientColor = tuning.ink;
    panel.shortColor = engine::Theme::Get().color("shortfall");
    for (Tasks task : AllMembers<Tasks>()) {
        const bool expedition = task == Tasks::ExploreRuins;
        const bool upgrade = task == Tasks::ImproveTitanSword || task == Tasks::ImproveTitanArmor;
        const bool feeding = task == Tasks::GiveFood;
        // Just four tasks carry figures; the rest show a title over the whole card. A task given
        // figures in future must be excluded here too, or its title would cover the plate.
        const bool titleOnly = !expedition && !upgrade && !feeding;
        engine::Button& card = BuildCard(*strip.row, std::string(EnumName(task)), tuning.taskWidth, titleOnly);
        Keyed(panel.labels, *card.gameObject().Find("Label")->GetComponent<UIText>(), LabelKey(task));
        CardFace::Dress(card, At(CardFace::Get().tasks, task), CardFace::AboutKey("Task", EnumName(task)), titleOnly,
                        FaceGeometry());
        if (expedition) BuildExpeditionFigures(card, panel);
        if (upgrade) BuildUpgradeFigures(card, panel, task == Tasks::ImproveTitanSword);
        if (feeding) BuildFeedingFigures(card, panel);
        auto& button = card.gameObject().AddComponent<TaskButton>();
        // The task is assigned before Bind connects the button, the same order as in the cost
        // cards.
        button.assignedTask = task;
        button.Bind(card);
        button.progressBar = &BuildBar(card);
        // Shown when the game offers the task.
        card.gameObject().SetActive(false);
        At(panel.taskButtons, task) = &button;
    }
    return panel;
}

// One cost card per building. Entry and Key are named explicitly because a lambda cannot be used
// to deduce the type of a std::function parameter; with both given, it converts normally. The
// picture's path is built from the member's name, so the image files must follow the enumeration's
// spelling.
BuildUI& BuildBuildPanel(engine::GameObject& parent) {
    const Strip strip = BuildStrip(parent, "BuildPanel", "Build");
    auto& panel = strip.panel->AddComponent<BuildUI>();
    panel.contentParent = strip.content;
    // The building's name: the tables have no label component for buildings.
    BuildCostCards<BuildButton, Building>(*strip.row, panel.BuildButtons, &BuildButton::assignedBuilding,
                                          &BuildButton::buildText, panel.labels, "BuildButton", "Building",
                                          [](Building building) { return "buildings/" + std::string(EnumName(building)) + "_built.svg"; });
    return panel;
}

// Like the build panel, with one card per item, plus a note that stands in for the cards when
// there is nothing to craft. The note is a sibling of the list under the same content, so it is
// hidden and shown along with the strip.
ItemUI& BuildCraftingPanel(engine::GameObject& parent) {
    const Strip strip = BuildStrip(parent, "CraftingPanel", "Crafting");
    auto& panel = strip.panel->AddComponent<ItemUI>();
    panel.content = strip.content;
    // The title carries the name and the count in stock.
    BuildCostCards<ItemButton, Item>(*strip.row, panel.CraftButtons, &ItemButton::assignedItem, &ItemButton::titleText,
                                     panel.labels, "ItemButton", "Item",
                                     [](Item item) { return "icons/" + std::string(EnumName(item)) + ".svg"; });
    // Before the workshop stands nothing can be made: the strip says so
    // rather than showing an empty plate.
    UIText& none = UIBuilder::CreateText(*strip.content, "NothingToCraft", "", "body", engine::TextAnchor::MiddleCenter);
    VillageLabels::Keyed(none, InterfaceElements::CraftingNeedsWorkshop);
    none.style.wrap = true;
    none.shrinkToFit = true;
    none.raycastTarget = false;
    // The same inset as the card list, so the note occupies the area where the cards would stand.
    none.gameObject().GetComponent<RectTransform>()->Stretch(Insets::All(Tuning().strip.padding));
    panel.nothingToCraft = &none.gameObject();
    // The strip's fit component also learns of the note and the width to allow for it: two and a
    // half entry cards, 1000 with the default entry width of 400.
    if (auto* fit = strip.content->GetComponent<CardStripFit>()) {
        fit->note = &none.gameObject();
        fit->noteWidth = Tuning().entryWidth * 2.5f;
    }
    return panel;
}

// Copies the pointers out of the file's private Strip, so other builders can make a strip without
// seeing how it is put together.
PanelStrip BuildPanelStrip(engine::GameObject& parent, const std::string& panelName, const std::string& rowName) {
    const Strip strip = BuildStrip(parent, panelName, rowName);
    return {strip.panel, strip.content, strip.row};
}

// Leaves the title at the top of the card, since callers are expected to add a plate below it with
// BuildCardPlate; a card without one shows an empty middle.
engine::Button& BuildEntryCard(engine::GameObject& row, const std::string& name) {
    return BuildCard(row, name, Tuning().entryWidth, false);
}

engine::GameObject& BuildCardPlate(engine::Button& card) { return BuildPlate(card); }
engine::Slider& BuildCardBar(engine::Button& card) { return BuildBar(card); }

// The label is not positioned here: a caller stretches it over its part of the plate, using
// CardPlateHeight and PanelGap to work out the margins.
engine::UIText& BuildPlateLine(engine::GameObject& plate, const std::string& name) {
    return PlateText(plate, name, engine::TextAnchor::MiddleLeft);
}

float CardPlateHeight() { return PlateHeight(); }
float PanelGap() { return Tuning().gap; }

// Builds the scroll view, a clipping viewport and the row inside it, and returns the row's layout
// group so the caller can add cards and set their arrangement.
engine::HorizontalLayoutGroup& BuildCardRow(engine::GameObject& list, const std::string& rowName, float spacing) {
    auto& scroll = list.AddComponent<engine::ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // Persian reads the cards from the right: the strip rests at its right
    // end, where the first card stands, on a screen of any width.
    scroll.fromRight = ComposedText::RightToLeft();
    RectTransform& viewport = UIBuilder::CreateElement(list, "Viewport");
    viewport.Stretch();
    viewport.clipsChildren = true;
    RectTransform& row = UIBuilder::CreateElement(viewport.gameObject(), rowName);
    // Anchor and pivot sit on the same side. As the row's width follows its cards, a pivot at x =
    // 1 makes it grow to the left and one at x = 0 to the right, so the first card stays at the
    // resting end however many are added.
    row.anchorMin = row.anchorMax = {scroll.fromRight ? 1.0f : 0.0f, 0.0f};
    row.pivot = {scroll.fromRight ? 1.0f : 0.0f, 0.0f};
    auto& cards = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // Room for the focus ring around a card, which the viewport would clip.
    cards.padding = Insets::All(engine::Theme::Get().metric("focusOutset"));
    cards.spacing = spacing;
    cards.childAlignment = engine::TextAnchor::MiddleLeft;
    cards.controlChildWidth = true;
    cards.controlChildHeight = true;
    // The row takes its size from its cards, which gives the scroll view its range; a row fixed to
    // the viewport's width would leave nothing to scroll.
    cards.fitWidth = true;
    cards.fitHeight = true;
    // Set last, once both objects exist; the scroll view moves the content within the viewport.
    scroll.viewport = &viewport;
    scroll.content = &row;
    return cards;
}

}  // namespace game
