#include "game/Scenes/CompactHud.h"

#include <algorithm>
#include <vector>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ShortScreenSwitch.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIText.h"
#include "game/Scenes/CompactStatusLine.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/ResourceUI.h"

namespace game {

namespace {

// Below this height the roomy HUD (about 715 units from the top margin to
// the tabs' bottom with a message shown) no longer fits; below this width
// five tabs of half their width and the pause button's columns do not.
constexpr float kShortBelow = 800.0f;
constexpr float kNarrowBelow = 900.0f;
// The compact margin and gaps, in canvas units.
constexpr float kCompactMargin = 8.0f;
constexpr float kCompactGap = 3.0f;
// The tabs' names on a narrow canvas: the theme's smallest legible size.
constexpr float kNarrowTabFont = 26.0f;
constexpr float kNarrowTabSpacing = 6.0f;
// The windows' padding and gaps on a short canvas, and their texts' room at the sides.
constexpr float kCompactWindowPadding = 16.0f;
constexpr float kCompactWindowSpacing = 8.0f;
constexpr float kWindowTextInset = 80.0f;
// The message line's height on a short canvas.
constexpr float kCompactMessageHeight = 56.0f;

struct HudParts {
    engine::RectTransform* top = nullptr;
    engine::LayoutGroup* topStack = nullptr;
    ResourceUI* bar = nullptr;
    engine::RectTransform* pause = nullptr;
    engine::RectTransform* menu = nullptr;
    engine::RectTransform* panels = nullptr;
    engine::RectTransform* strip = nullptr;
    engine::LayoutGroup* tabRow = nullptr;
    std::vector<engine::RectTransform*> tabs;
    engine::RectTransform* message = nullptr;
    engine::RectTransform* status = nullptr;
    engine::LayoutGroup* statusRow = nullptr;
    engine::UIText* dayAndHealth = nullptr;
    engine::UIText* clock = nullptr;
    engine::RectTransform* clockIcon = nullptr;
};

engine::RectTransform& RectOfText(engine::UIText& text) {
    return *text.gameObject().GetComponent<engine::RectTransform>();
}

engine::UIText* TextAt(engine::GameObject& from, const char* path) {
    engine::GameObject* found = from.Find(path);
    return found != nullptr ? found->GetComponent<engine::UIText>() : nullptr;
}

engine::RectTransform* RectAt(engine::GameObject& from, const char* path) {
    engine::GameObject* found = from.Find(path);
    return found != nullptr ? found->GetComponent<engine::RectTransform>() : nullptr;
}

HudParts FindParts(engine::GameObject& safe) {
    HudParts parts;
    parts.top = RectAt(safe, "Top");
    if (parts.top != nullptr) parts.topStack = parts.top->gameObject().GetComponent<engine::LayoutGroup>();
    if (engine::GameObject* bar = safe.Find("Top/ResourceBar")) parts.bar = bar->GetComponent<ResourceUI>();
    parts.pause = RectAt(safe, "Pause");
    parts.message = RectAt(safe, "Top/MessageLine");
    parts.status = RectAt(safe, "Top/Status");
    if (parts.status != nullptr) parts.statusRow = parts.status->gameObject().GetComponent<engine::LayoutGroup>();
    parts.dayAndHealth = TextAt(safe, "Top/Status/DayAndHealth");
    parts.clock = TextAt(safe, "Top/Status/Clock");
    parts.clockIcon = RectAt(safe, "Top/Status/ClockIcon");
    parts.menu = RectAt(safe, "BottomMenu");
    parts.panels = RectAt(safe, "BottomMenu/Panels");
    parts.strip = RectAt(safe, "BottomMenu/Tabs");
    if (parts.strip != nullptr) {
        parts.tabRow = parts.strip->gameObject().GetComponent<engine::LayoutGroup>();
        for (engine::GameObject* tab : parts.strip->gameObject().children()) {
            if (auto* rect = tab->GetComponent<engine::RectTransform>()) parts.tabs.push_back(rect);
        }
    }
    return parts;
}

// On a narrow canvas the status line takes two rows (the day and health
// over the clock) across the whole width; else one row as wide as it says.
void StatusRows(const HudParts& parts, const HudLayout& layout, bool isNarrow, float width) {
    if (parts.status == nullptr || parts.statusRow == nullptr) return;
    engine::LayoutGroup& row = *parts.statusRow;
    const float height = parts.status->sizeDelta.y > 0.0f && !row.wrap ? parts.status->sizeDelta.y
                                                                         : layout.messageFontSize * 1.6f;
    row.wrap = isNarrow;
    row.fitWidth = !isNarrow;
    row.fitHeight = isNarrow;
    parts.status->sizeDelta = {isNarrow ? width : layout.messageMaxWidth, height};
    // Never wider than the column between the pause button's columns.
    parts.status->maxSize = {width, 0.0f};
    const float inner = width - row.padding.horizontal();
    const float icon = parts.clockIcon != nullptr ? parts.clockIcon->sizeDelta.x : 0.0f;
    if (parts.dayAndHealth != nullptr) {
        // Alone on its row it is centred; beside the clock it leans on it.
        const bool fromRight = ComposedText::RightToLeft();
        parts.dayAndHealth->style.anchor = isNarrow    ? engine::TextAnchor::MiddleCenter
                                           : fromRight ? engine::TextAnchor::MiddleLeft
                                                       : engine::TextAnchor::MiddleRight;
    }
    if (isNarrow) {
        if (parts.dayAndHealth != nullptr) RectOfText(*parts.dayAndHealth).sizeDelta = {inner, height};
        if (parts.clock != nullptr) RectOfText(*parts.clock).sizeDelta = {inner - icon - row.spacing, height};
    }
    row.MarkForRebuild();
}

void Apply(const HudParts& parts, const HudLayout& layout, bool isShort, bool isNarrow) {
    const float touch = engine::Theme::Get().metric("touchTarget");
    const float margin = isShort ? kCompactMargin : layout.margin;
    const float gap = isShort ? kCompactGap : layout.messageGap;
    const float tabHeight = layout.tabHeight;
    const float sideColumn = layout.pauseSize + 2.0f * margin;
    if (parts.top != nullptr) {
        // Upright, the top goes under the pause button, across the whole width.
        parts.top->anchoredPosition = {0.0f, isNarrow ? 2.0f * margin + layout.pauseSize : margin};
        parts.top->sizeDelta = {-2.0f * (isNarrow ? margin : sideColumn), parts.top->sizeDelta.y};
    }
    if (parts.message != nullptr) {
        parts.message->sizeDelta = {parts.message->sizeDelta.x, isShort ? kCompactMessageHeight : layout.messageHeight};
    }
    if (parts.topStack != nullptr) {
        parts.topStack->spacing = gap;
        parts.topStack->MarkForRebuild();
    }
    if (parts.pause != nullptr) parts.pause->anchoredPosition = {-margin, margin};
    if (parts.menu != nullptr) {
        parts.menu->anchoredPosition = {0.0f, -margin};
        parts.menu->sizeDelta = {-2.0f * margin, layout.panelHeight + gap + tabHeight};
    }
    if (parts.strip != nullptr) parts.strip->sizeDelta = {0.0f, tabHeight};
    for (engine::RectTransform* tab : parts.tabs) {
        tab->sizeDelta = {tab->sizeDelta.x, tabHeight};
        if (auto* width = tab->gameObject().GetComponent<engine::LayoutElement>()) {
            width->minWidth = isNarrow ? touch : layout.tabWidth * 0.5f;
        }
        if (engine::GameObject* label = tab->gameObject().Find("Label")) {
            if (auto* text = label->GetComponent<engine::UIText>()) {
                text->style.fontSize = isNarrow ? kNarrowTabFont : layout.tabFontSize;
            }
        }
    }
    if (parts.tabRow != nullptr) {
        parts.tabRow->spacing = isNarrow ? kNarrowTabSpacing : layout.tabSpacing;
        parts.tabRow->MarkForRebuild();
    }
    if (parts.bar != nullptr) {
        // On a narrow canvas the bar is as wide as the column between the
        // pause button's columns, and takes more rows.
        const float column = parts.top != nullptr ? parts.top->rect().w : layout.messageMaxWidth;
        parts.bar->maxWidth = isNarrow ? std::max(layout.entryWidth, column) : layout.messageMaxWidth;
        parts.bar->LayOutEntries();
        StatusRows(parts, layout, isNarrow, column);
    }
}

// The pause, quit and game-over windows: on a narrow canvas as wide as the
// screen allows, on a short one with tighter padding and gaps and buttons of
// the touch target's height.
void ApplyToWindow(engine::GameObject& window, const HudLayout& layout, float canvasWidth, bool isShort,
                   bool isNarrow) {
    const engine::Theme& theme = engine::Theme::Get();
    const float touch = theme.metric("touchTarget");
    const float width = isNarrow ? std::min(layout.menuWidth, canvasWidth - 2.0f * kCompactMargin) : layout.menuWidth;
    auto* rect = window.GetComponent<engine::RectTransform>();
    auto* column = window.GetComponent<engine::LayoutGroup>();
    if (rect == nullptr || column == nullptr) return;
    rect->sizeDelta = {width, rect->sizeDelta.y};
    const float padding = isShort ? kCompactWindowPadding : theme.metric("padding");
    column->padding = engine::Insets::All(padding);
    column->spacing = isShort ? kCompactWindowSpacing : theme.metric("spacing");
    for (engine::GameObject* child : window.children()) {
        auto* place = child->GetComponent<engine::RectTransform>();
        if (place == nullptr) continue;
        if (child->GetComponent<engine::Button>() != nullptr) {
            const float height = isShort ? touch : theme.metric("buttonHeight");
            place->sizeDelta = {std::min(layout.menuButtonWidth, width - 2.0f * padding), height};
            if (auto* element = child->GetComponent<engine::LayoutElement>()) element->preferredHeight = height;
        } else if (child->GetComponent<engine::UIText>() != nullptr) {
            place->sizeDelta = {width - kWindowTextInset, place->sizeDelta.y};
        }
    }
    column->MarkForRebuild();
}

}  // namespace

void AddCompactWindows(engine::GameObject& root, const HudLayout& layout) {
    auto& measures = root.AddComponent<engine::ShortScreenSwitch>();
    measures.belowHeight = kShortBelow;
    measures.belowWidth = kNarrowBelow;
    measures.apply = [&root, layout](bool isShort, bool isNarrow) {
        const auto* own = root.GetComponent<engine::RectTransform>();
        const float width = own != nullptr ? own->rect().w : layout.menuWidth;
        // A developer build's extra button steps aside on a short canvas,
        // where the pause window holds only the player's own buttons (the
        // console's add_resource does the same).
        if (engine::GameObject* stock = root.Find("PauseMenu/Window/AddResources")) stock->SetActive(!isShort);
        for (const char* path : {"PauseMenu/Window", "QuitConfirm/Window", "GameOver/Window"}) {
            if (engine::GameObject* window = root.Find(path)) ApplyToWindow(*window, layout, width, isShort, isNarrow);
        }
    };
}

void AddCompactHud(engine::GameObject& safeArea, const HudLayout& layout) {
    auto& measures = safeArea.AddComponent<engine::ShortScreenSwitch>();
    measures.belowHeight = kShortBelow;
    measures.belowWidth = kNarrowBelow;
    auto& statusLine = safeArea.AddComponent<CompactStatusLine>();
    statusLine.status = safeArea.Find("Top/Status");
    statusLine.message = safeArea.Find("Top/MessageLine");
    statusLine.measures = &measures;
    statusLine.dayAndHealth = TextAt(safeArea, "Top/Status/DayAndHealth");
    statusLine.clock = TextAt(safeArea, "Top/Status/Clock");
    statusLine.column = RectAt(safeArea, "Top");
    statusLine.fontSize = layout.messageFontSize;
    statusLine.minFontSize = engine::Theme::Get().metric("minTextSize");
    // The padding at both ends, the clock's icon and the two gaps beside it.
    const float height = layout.messageFontSize * 1.6f;
    statusLine.fixedWidth = 2.0f * layout.margin + height * 0.9f + 2.0f * layout.margin * 0.6f;
    measures.apply = [&safeArea, &statusLine, layout](bool isShort, bool isNarrow) {
        Apply(FindParts(safeArea), layout, isShort, isNarrow);
        statusLine.Show();
    };
}

}  // namespace game
