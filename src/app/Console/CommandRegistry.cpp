/*
 * Commands live in a map sorted by name, while state fields and until conditions live in vectors
 * that keep the order in which their names were first added. Adding a name again replaces its
 * entry, and in the vectors the entry keeps its earlier place. Snapshot asks the state providers
 * in that order and gathers their values into one JSON object.
 */
#include "app/Console/CommandRegistry.h"

namespace app {

void CommandRegistry::AddCommand(const std::string& name, CommandHandler handler) {
    mCommands[name] = std::move(handler);
}

// The pointer aims into the map, so it stays valid while other commands are added.
const CommandHandler* CommandRegistry::FindCommand(const std::string& name) const {
    auto found = mCommands.find(name);
    return found == mCommands.end() ? nullptr : &found->second;
}

std::vector<std::string> CommandRegistry::CommandNames() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : mCommands) names.push_back(name);
    return names;
}

void CommandRegistry::SetStateField(const std::string& name, StateProvider provider) {
    for (auto& [fieldName, fieldProvider] : mStateFields) {
        if (fieldName == name) {
            fieldProvider = std::move(provider);
            return;
        }
    }
    mStateFields.emplace_back(name, std::move(provider));
}

nlohmann::ordered_json CommandRegistry::Snapshot() const {
    nlohmann::ordered_json snapshot = nlohmann::ordered_json::object();
    // Room for every field first: an ordered object that grows copies its
    // members (their keys are const), whole subtrees and all.
    snapshot.get_ref<nlohmann::ordered_json::object_t&>().reserve(mStateFields.size());
    // An empty provider publishes null; calling it would throw std::bad_function_call.
    for (const auto& [name, provider] : mStateFields) snapshot[name] = provider ? provider() : nullptr;
    return snapshot;
}

void CommandRegistry::AddUntilCondition(const std::string& name, UntilConditionFactory factory) {
    for (auto& [conditionName, conditionFactory] : mUntilConditions) {
        if (conditionName == name) {
            conditionFactory = std::move(factory);
            return;
        }
    }
    mUntilConditions.emplace_back(name, std::move(factory));
}

std::vector<std::string> CommandRegistry::StateFieldNames() const {
    std::vector<std::string> names;
    for (const auto& [name, provider] : mStateFields) names.push_back(name);
    return names;
}

}  // namespace app
