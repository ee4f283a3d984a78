#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIInspector.h"
#include "engine/UI/UIText.h"
#include "game/UI/Village/LabelSource.h"

namespace app {
namespace {

// Where a label's text comes from: its localization component and key, or
// the component that writes it (DynamicText); null when it names neither.
nlohmann::ordered_json SourceJson(const engine::GameObject& label) {
    const std::optional<game::LabelSource> source = game::LabelSource::Of(label);
    if (!source) return nullptr;
    if (source->component == "DynamicText") {
        return {{"component", source->component}, {"writtenBy", source->writtenBy}};
    }
    return {{"component", source->component}, {"key", source->key}};
}

// The sources of a control's shown labels, in the order of its text's lines
// (a control inside it speaks for itself).
void CollectLabelSources(const engine::GameObject& object, bool isControlRoot, nlohmann::ordered_json& sources) {
    if (!object.activeInHierarchy()) return;
    if (!isControlRoot && object.GetComponent<engine::Selectable>() != nullptr) return;
    if (const auto* text = object.GetComponent<engine::UIText>(); text != nullptr && text->enabled()) {
        sources.push_back(SourceJson(object));
    }
    for (const engine::GameObject* child : object.children()) CollectLabelSources(*child, false, sources);
}

// A text element answers one source; a control one per label it shows.
nlohmann::ordered_json LocalizationJson(const engine::UIControlInfo& control) {
    if (control.object == nullptr) return nullptr;
    if (control.kind == "Text") return SourceJson(*control.object);
    if (control.selectable == nullptr) return nullptr;
    nlohmann::ordered_json sources = nlohmann::ordered_json::array();
    CollectLabelSources(*control.object, true, sources);
    return sources;
}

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
            {"value", value},
            {"localization", LocalizationJson(control)}};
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
