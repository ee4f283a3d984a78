#include <string>

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "game/UI/Village/TaskButton.h"
#include "game/UI/Village/TasksUI.h"

// The village panels' console commands: the task shortcut and the
// snapshot's tasks. The panels' buttons themselves are pressed with `press`
// ("Tasks/GatherWood", "Build/Farm", "Crafting/Torch").

namespace app {
namespace {

using game::EnumName;
using game::Tasks;

// What pressing a task button reaches, without the press.
CommandOutcome Task(CommandArgs& args, ConsoleSession&) {
    const int index = args.EnumIndex("task", game::EnumNames<Tasks>());
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    game::TasksUI* panel = game::TasksUI::GetInstance();
    if (panel == nullptr) return CommandOutcome::Fail("there is no task panel in this scene");
    const auto task = game::MemberAt<Tasks>(static_cast<std::size_t>(index));
    // Only what the panel offers a player at this moment can be pressed, and it
    // is pressed as a player presses it.
    if (!panel->IsTaskPressable(task)) {
        return CommandOutcome::Fail("the task panel does not offer " + std::string(EnumName(task)) +
                                    " now (" + (panel->IsTaskAvailable(task) ? "its button is not pressable" : "it is not available") + ")");
    }
    panel->GetButton(task)->OnClick();
    return CommandOutcome::Ok({{"task", std::string(EnumName(task))}});
}

// Each task: offered (its saved flag), pressable now, and how far its
// progress bar has got (0 when none runs).
nlohmann::ordered_json TasksState() {
    const game::TasksUI* panel = game::TasksUI::GetInstance();
    if (panel == nullptr) return nullptr;
    nlohmann::ordered_json tasks = nlohmann::ordered_json::object();
    for (Tasks task : game::AllMembers<Tasks>()) {
        const game::TaskButton* button = panel->GetButton(task);
        const bool available = panel->IsTaskAvailable(task);
        tasks[std::string(EnumName(task))] = {
            {"available", available},
            {"interactable", panel->IsTaskPressable(task)},
            {"progress", button != nullptr ? button->Progress() : 0.0f}};
    }
    return tasks;
}

}  // namespace

void RegisterPanelCommands(CommandRegistry& registry) {
    registry.AddCommand("task", Task);
    registry.SetStateField("tasks", TasksState);
}

}  // namespace app
