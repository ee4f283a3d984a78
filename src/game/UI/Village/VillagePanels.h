#pragma once
// Builders of the three village panels behind the bottom menu's first tabs:
// tasks, build and crafting. Each builds its panel under `parent` (the HUD's
// panel area, which the panel fills) and returns the panel component, which
// implements ITabs: the HUD shows and hides it with its tab. The panel object
// itself stays active, so the panel keeps listening to the world while its
// tab is closed; only its content is hidden.
//
// The controls are named for the console: "Tasks/<Tasks member>",
// "Build/<Building>", "Crafting/<Item>". Sizes and colours come from
// assets/scenes/panels.json.
//
// Below the builders, two pieces the panels share: the cost lines of the
// build and crafting entries, and the labels that follow the language.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/Core/Resource.h"

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Slider;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class TasksUI;
class BuildUI;
class ItemUI;
class TradeListUI;

TasksUI& BuildTaskPanel(engine::GameObject& parent);
BuildUI& BuildBuildPanel(engine::GameObject& parent);
ItemUI& BuildCraftingPanel(engine::GameObject& parent);
// The trade panel ("Trade/<city index>"), built in TradePanel.cpp.
TradeListUI& BuildTradePanel(engine::GameObject& parent);

// The pieces the panels are made of, for the panels built in files of
// their own: the strip (panel, content shown with the tab, the row of
// cards), a card of the entry width, the light plate under its title, its
// progress bar, a line of the plate, and the plate's height.
struct PanelStrip {
    engine::GameObject* panel = nullptr;
    engine::GameObject* content = nullptr;
    engine::GameObject* row = nullptr;
};
PanelStrip BuildPanelStrip(engine::GameObject& parent, const std::string& panelName, const std::string& rowName);
engine::Button& BuildEntryCard(engine::GameObject& row, const std::string& name);
engine::GameObject& BuildCardPlate(engine::Button& card);
engine::Slider& BuildCardBar(engine::Button& card);
engine::UIText& BuildPlateLine(engine::GameObject& plate, const std::string& name);
float CardPlateHeight();
float PanelGap();

// The row of cards inside `list`, scrolled sideways: the list's scroll view,
// its clipping viewport and the row (named for the console), which lays its
// cards side by side `spacing` apart and takes their size. The workers tab's
// screens are built on it too.
engine::HorizontalLayoutGroup& BuildCardRow(engine::GameObject& list, const std::string& rowName, float spacing);

// What an entry costs: up to three resources, with the amount required and
// the amount in stock.
struct CostLine {
    Resource resource = Resource::Wood;
    int required = 0;
    int stock = 0;
};

// One line per resource, "<name> <stock>/<required>", lines after the first
// beginning with "\n"; a line whose stock falls short is wrapped in the
// shortfall colour tags, the opening tag before its line break. `count`
// beyond 0..3 is clamped. The names are the stored texts: the lines are
// composed (see ComposedText), and in Persian read "<name> 3/5" from the right.
std::string CostLinesText(const std::array<CostLine, 3>& lines, int count);

// Writes the cost lines into `text` and puts each line's resource icon
// beside it, at the side where the line begins (the right in Persian),
// hiding the unused icons, and all of them unless showIcons.
void ShowCostLines(engine::UIText* text, const std::array<engine::UIImage*, 3>& icons,
                   const std::array<CostLine, 3>& lines, int count, bool showIcons);

// The labels of a panel, kept in the language's font. Their texts come from
// the localization components on them (fixed names and captions) or from
// the panel's entries (figures, cost lines), which carry DynamicText. A
// panel writes the font when it starts and whenever it is shown.
class PanelLabels {
public:
    void Add(engine::UIText& label);
    void Write() const;

private:
    std::vector<engine::UIText*> mLabels;
};

}  // namespace game
