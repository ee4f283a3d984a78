/*
 * Builds the language dialog once, hidden, and wires it to the menu. Build lays out the title, a
 * wrapping grid of entries and the back button, then gives each entry's image and label to a
 * LaguageSelect, which does the choosing and marking. Entries, names and click handlers share one
 * index, the Languages value, so their order must stay the same throughout.
 */
#include "game/UI/Menu/LanguageList.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIBuilder.h"
#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "game/Localization/LocalizationController.h"
#include "game/Localization/PersianTextRTL.h"
#include "game/UI/Menu/LaguageSelect.h"
#include "game/UI/Menu/LanguageNames.h"
#include "game/UI/Menu/MainMenu.h"
#include "game/Input/ControllerButtonInput.h"
#include "game/UI/Menu/MenuWidgets.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Canvas units of the 1920 x 1080 reference: entries a thumb can hit on a
// phone (the canvas keeps the reference height), three columns of six.
constexpr int kColumns = 3;
constexpr Vector2 kEntry{480.0f, 104.0f};
constexpr Vector2 kGap{24.0f, 14.0f};
// Three entries need 3 * 480 + 2 * 24 = 1488 units, and the panel leaves 1580 - 2 * 24 = 1532
// inside its side padding. A wider entry or gap must keep within that, or the third column wraps
// even on a wide screen.
constexpr Vector2 kPanel{1580.0f, 1000.0f};
constexpr float kScreenMargin = 24.0f;
constexpr const char* kEntryLook = "row";
constexpr const char* kSelectedFile = "rowSelected.svg";

// Makes one entry at its place in the full three-column grid: index 4 gives column 1, row 1, so x
// = 504 and y = 118. The label is found by the name "Label", here and again in Build.
engine::Button& Entry(GameObject& grid, Languages language, const std::string& name) {
    const std::size_t index = Index(language);
    engine::Button& entry = engine::UIBuilder::CreateButton(grid, std::string(EnumName(language)), name, kEntryLook);
    const float column = static_cast<float>(static_cast<int>(index) % kColumns);
    const float row = static_cast<float>(static_cast<int>(index) / kColumns);
    MenuWidgets::Place(entry.gameObject(), {0.0f, 0.0f}, {column * (kEntry.x + kGap.x), row * (kEntry.y + kGap.y)}, kEntry);
    engine::UIText& label = *entry.gameObject().Find("Label")->GetComponent<engine::UIText>();
    label.style.anchor = engine::TextAnchor::MiddleCenter;
    label.style.richText = false;
    label.shrinkToFit = true;
    // Its own script's face, whatever the language in force.
    label.style.language = LocalizationController::TextLanguageOf(language);
    // Decided by the entry's own language, not the current one, so the Persian name gets its font
    // and right-to-left handling even while the game runs in another language.
    if (language == Languages::Persian) {
        label.style.font = engine::FontRole::Persian;
        label.gameObject().AddComponent<PersianTextRTL>();
    }
    return entry;
}

}  // namespace

void LanguageList::Build(GameObject& canvas, MainMenu& menu) {
    const engine::Theme& theme = engine::Theme::Get();
    const MenuWidgets::Dialog dialog = MenuWidgets::MakeDialog(canvas, "Language", kPanel);
    // Hidden before the list is attached: opening it is what stores the language.
    dialog.root->SetActive(false);
    // A column of the title, the entries and the way back, as wide as the
    // screen allows up to kPanel: on a narrow screen (a phone held upright)
    // the entries wrap into two columns and the window grows downwards.
    auto& panelRect = *dialog.panel->GetComponent<engine::RectTransform>();
    panelRect.anchorMin = {0.0f, 0.5f};
    panelRect.anchorMax = {1.0f, 0.5f};
    // With the anchors at both sides, the width is the parent's less 48 units, a margin of 24 on
    // each side, until maxSize caps it at 1580.
    panelRect.sizeDelta = {-2.0f * kScreenMargin, kPanel.y};
    panelRect.maxSize = {kPanel.x, 0.0f};
    auto& column = dialog.panel->AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {kScreenMargin, 36.0f, kScreenMargin, 36.0f};
    column.spacing = 24.0f;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.fitHeight = true;

    engine::UIText& title = MenuWidgets::Label(*dialog.panel, "Title", InterfaceElements::LANGUAGE, "heading");
    title.color = theme.color("title");
    MenuWidgets::Place(title.gameObject(), {0.5f, 0.0f}, {0.0f, 36.0f}, {900.0f, 70.0f});

    // Rounds up so that a part-filled last row still counts: 18 languages give (18 + 2) / 3 = 6
    // rows, and a 19th would give 7.
    const int rows = (static_cast<int>(LaguageSelect::kLanguageCount) + kColumns - 1) / kColumns;
    GameObject& grid = engine::UIBuilder::CreateElement(*dialog.panel, "Languages").gameObject();
    MenuWidgets::Place(grid, {0.5f, 0.0f}, {0.0f, 130.0f},
                       {kColumns * kEntry.x + (kColumns - 1) * kGap.x, rows * kEntry.y + (rows - 1) * kGap.y});
    grid.AddComponent<engine::LayoutElement>().fillAcross = true;
    auto& entriesRow = grid.AddComponent<engine::HorizontalLayoutGroup>();
    entriesRow.wrap = true;
    entriesRow.spacing = kGap.x;
    entriesRow.rowSpacing = kGap.y;
    entriesRow.childAlignment = engine::TextAnchor::UpperCenter;
    entriesRow.fitHeight = true;

    // Its entry arrays are still null here; the loop below fills them, and the dialog must stay
    // inactive until then because OnEnable marks the entries.
    auto& list = dialog.root->AddComponent<LaguageSelect>();
    // The same look the entries are built with, so an entry that loses the mark returns to its
    // first appearance.
    list.notSelectedSprite = theme.look(kEntryLook).sprite;
    list.selectedSprite = engine::Theme::UiArtPath(kSelectedFile);
    list.selectedColor = theme.color("buttonText");
    list.notSelectedColor = theme.color("text");
    const LanguageNames::Names names = LanguageNames::Load();
    std::array<engine::Button*, LaguageSelect::kLanguageCount> entries{};
    for (Languages language : AllMembers<Languages>()) {
        const std::size_t i = Index(language);
        engine::Button& entry = Entry(grid, language, names[i]);
        entries[i] = &entry;
        list.languageSprite[i] = entry.gameObject().GetComponent<engine::UIImage>();
        list.languagetexts[i] = entry.gameObject().Find("Label")->GetComponent<engine::UIText>();
        // The index is captured by value, one per entry, while the list is captured by reference
        // and lives on the dialog's root. The menu holds the subscription, which would otherwise
        // end with this statement.
        menu.Keep(entry.onClick.Subscribe([&list, i] { list.SelectLanguage(static_cast<int>(i)); }));
    }

    engine::Button& back = MenuWidgets::KeyButton(*dialog.panel, "Back", InterfaceElements::BACK);
    MenuWidgets::Place(back.gameObject(), {0.5f, 1.0f}, {0.0f, -36.0f}, {300.0f, 100.0f});
    menu.Keep(back.onClick.Subscribe([&menu] { menu.ShowLanguage(false); }));

    auto& input = dialog.root->AddComponent<ControllerButtonInput>();
    input.canvas = dialog.group;
    // Worked out when asked, not while building, so the focus starts on the language in force at
    // that moment, or on the first entry without a controller. The array is captured by copy
    // because the local one is gone once Build returns.
    input.defaultSelected = [entries]() -> engine::Selectable* {
        const LocalizationController* controller = LocalizationController::GetInstance();
        return entries[controller ? Index(controller->GetCurrentLanguage()) : 0];
    };
    // Leaves by the same call as the back button, so both ways out behave alike.
    input.bEvent = [&menu] { menu.ShowLanguage(false); };
    menu.langauge = dialog.root;
}

}  // namespace game
