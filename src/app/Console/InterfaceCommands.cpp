#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/UIInspector.h"

namespace app {
namespace {

nlohmann::ordered_json ControlJson(const engine::UIControlInfo& control) {
    nlohmann::ordered_json value = nullptr;
    if (control.number) value = *control.number;
    if (control.flag) value = *control.flag;
    return {{"path", control.path},
            {"kind", control.kind},
            {"text", control.text},
            {"visible", control.visible},
            {"interactable", control.interactable},
            {"selected", control.selected},
            {"value", value}};
}

CommandOutcome ListInterface(CommandArgs&, ConsoleSession&) {
    nlohmann::ordered_json controls = nlohmann::ordered_json::array();
    for (const engine::UIControlInfo& control : engine::UIInspector::ListControls()) controls.push_back(ControlJson(control));
    return CommandOutcome::Ok({{"controls", controls}});
}

// A person's tap on the control's centre: down in one frame, up in the
// next, through the same event system that handles real touches.
CommandOutcome Press(CommandArgs& args, ConsoleSession& session) {
    const std::string suffix = args.String("path");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    if (suffix.empty()) return CommandOutcome::Fail("field \"path\" must not be empty");
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) return CommandOutcome::Fail("the scene has no interface event system");
    const engine::UIPressTarget target = engine::UIInspector::PreparePress(suffix);
    if (!target.error.empty()) return CommandOutcome::Fail(target.error);

    const std::uint64_t clicksBefore = engine::EventSystem::clickCount();
    engine::Input::PointerDown(target.point);
    session.RunFrame();
    engine::Input::PointerUp(target.point);
    session.RunFrame();
    const bool arrived = engine::EventSystem::clickCount() > clicksBefore &&
                         engine::EventSystem::lastClickedPath() == target.path;
    // Something changed under the finger between down and up (the control
    // was hidden or greyed out by the press itself).
    if (!arrived) return CommandOutcome::Fail("the press on \"" + target.path + "\" did not reach it");
    return CommandOutcome::Ok({{"path", target.path}});
}

}  // namespace

void RegisterInterfaceCommands(CommandRegistry& registry) {
    registry.AddCommand("ui", ListInterface);
    registry.AddCommand("press", Press);
}

}  // namespace app
