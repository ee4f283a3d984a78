#pragma once
// Where a label's text comes from: the localization component that fills it
// and its key (an interface key, an item, a job, resources, cutscene
// parts), or the DynamicText marker of a label the game writes from its
// state. The console's `ui` query reports it, and the tests walk every label
// of a scene with it to find fixed labels that were left without a key.

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

struct LabelSource {
    std::string component;  // "InterfaceTextLocalization", ..., or "DynamicText"
    std::string key;        // the key's member name; several are joined by ","
    std::string writtenBy;  // for DynamicText: the component that writes it

    // The source of the label on object; nullopt when it names none.
    static std::optional<LabelSource> Of(const engine::GameObject& object);
};

}  // namespace game
