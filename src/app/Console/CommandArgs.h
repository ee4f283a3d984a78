#pragma once
// Typed access to the fields of one console command. The first fault (a
// missing field, a wrong type, an unknown enum name) is kept; a command
// reads all its arguments, then answers args.error() if !args.ok():
//
//   const int n = args.Int("n", 0, 1000);
//   if (!args.ok()) return CommandOutcome::Fail(args.error());
//
// Every number is checked as the double the line holds against its bounds
// before it is converted, so 1e300 is refused as too large, never wrapped;
// an integer must also be whole. Messages quote only the start of a text
// and summarise lists and objects (see InputText.h).

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

class CommandArgs {
public:
    explicit CommandArgs(const nlohmann::json& command) : mCommand(command) {}

    bool Has(const char* key) const { return mCommand.contains(key); }
    const nlohmann::json& raw() const { return mCommand; }

    std::string String(const char* key);
    // A whole number from min to max (both included).
    int Int(const char* key, int min = INT_MIN, int max = INT_MAX);
    // A finite number from min to max (both included).
    double Number(const char* key, double min = -kLargest, double max = kLargest);
    bool Bool(const char* key);
    std::optional<std::string> OptionalString(const char* key);
    std::optional<int> OptionalInt(const char* key, int min = INT_MIN, int max = INT_MAX);
    std::optional<double> OptionalNumber(const char* key, double min = -kLargest, double max = kLargest);
    std::optional<bool> OptionalBool(const char* key);

    static constexpr double kLargest = 1.7976931348623157e308;

    // The index of the named member in names (an enumeration's member names
    // in value order); fails naming the field and the unknown name.
    int EnumIndex(const char* key, std::span<const std::string_view> names);
    std::optional<int> OptionalEnumIndex(const char* key, std::span<const std::string_view> names);

    // Records a fault found by the command's own checks.
    void Fail(std::string message);
    bool ok() const { return mError.empty(); }
    const std::string& error() const { return mError; }

private:
    const nlohmann::json* Field(const char* key, bool required);

    const nlohmann::json& mCommand;
    std::string mError;
};

}  // namespace app
