#pragma once
// The console's vocabulary: the commands by name, the fields of the state
// snapshot in publication order, and the conditions `until` understands.
// Each subsystem adds its own in a Register...Commands function (see
// ConsoleCommands.h), so the console core never grows a giant switch.

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/Console/CommandArgs.h"

namespace app {

class ConsoleSession;

struct CommandOutcome {
    bool ok = true;
    std::string error;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();

    static CommandOutcome Ok(nlohmann::ordered_json fields = nlohmann::ordered_json::object()) {
        return {true, {}, std::move(fields)};
    }
    static CommandOutcome Fail(std::string message) { return {false, std::move(message), {}}; }
};

using CommandHandler = std::function<CommandOutcome(CommandArgs&, ConsoleSession&)>;
using StateProvider = std::function<nlohmann::ordered_json()>;
// Builds the predicate of an `until` condition from the command's arguments
// (it may fail through args); the predicate is tested after every frame.
using UntilConditionFactory = std::function<std::function<bool()>(CommandArgs&, ConsoleSession&)>;

class CommandRegistry {
public:
    void AddCommand(const std::string& name, CommandHandler handler);
    const CommandHandler* FindCommand(const std::string& name) const;
    std::vector<std::string> CommandNames() const;

    // Replaces the provider of a published field, or appends a new field.
    void SetStateField(const std::string& name, StateProvider provider);
    nlohmann::ordered_json Snapshot() const;
    std::vector<std::string> StateFieldNames() const;

    void AddUntilCondition(const std::string& name, UntilConditionFactory factory);
    const std::vector<std::pair<std::string, UntilConditionFactory>>& untilConditions() const {
        return mUntilConditions;
    }

private:
    std::map<std::string, CommandHandler> mCommands;
    std::vector<std::pair<std::string, StateProvider>> mStateFields;
    std::vector<std::pair<std::string, UntilConditionFactory>> mUntilConditions;
};

}  // namespace app
