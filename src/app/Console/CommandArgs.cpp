/*
 * Looks up fields of a command's JSON object and converts them, recording a fault instead of
 * throwing. The optional readers do the type checks and return nothing for an absent field; the
 * required ones first record a missing field, then reuse them and fall back to a zero or empty
 * value. A handler can thus read all its arguments before it looks at ok().
 */
#include "app/Console/CommandArgs.h"

namespace app {
namespace {

const char* TypeName(const nlohmann::json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    return "an object";
}

}  // namespace

// Later faults are dropped, so the answer names the first one met.
void CommandArgs::Fail(std::string message) {
    if (mError.empty()) mError = std::move(message);
}

// A field holding JSON null counts as present, so the optional readers reject it as a wrong type.
const nlohmann::json* CommandArgs::Field(const char* key, bool required) {
    auto found = mCommand.find(key);
    if (found == mCommand.end()) {
        if (required) Fail(std::string("missing field \"") + key + "\"");
        return nullptr;
    }
    return &*found;
}

std::optional<std::string> CommandArgs::OptionalString(const char* key) {
    const nlohmann::json* value = Field(key, false);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) {
        Fail(std::string("field \"") + key + "\" must be a string, not " + TypeName(*value));
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<double> CommandArgs::OptionalNumber(const char* key) {
    const nlohmann::json* value = Field(key, false);
    if (value == nullptr) return std::nullopt;
    if (!value->is_number()) {
        Fail(std::string("field \"") + key + "\" must be a number, not " + TypeName(*value));
        return std::nullopt;
    }
    return value->get<double>();
}

std::optional<int> CommandArgs::OptionalInt(const char* key) {
    const nlohmann::json* value = Field(key, false);
    if (value == nullptr) return std::nullopt;
    // A float with no fractional part passes as an integer: 2.0 is read as 2, while 2.5 is refused
    // as "a fraction".
    const bool integral = value->is_number_integer() ||
                          (value->is_number_float() && value->get<double>() == static_cast<double>(static_cast<long long>(value->get<double>())));
    if (!value->is_number() || !integral) {
        Fail(std::string("field \"") + key + "\" must be an integer, not " +
             (value->is_number() ? "a fraction" : TypeName(*value)));
        return std::nullopt;
    }
    const double number = value->get<double>();
    // A double holds every 32-bit integer exactly, so these bounds are exact and the cast below
    // cannot overflow. 3000000000 is refused here.
    if (number < -2147483648.0 || number > 2147483647.0) {
        Fail(std::string("field \"") + key + "\" is out of range");
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<bool> CommandArgs::OptionalBool(const char* key) {
    const nlohmann::json* value = Field(key, false);
    if (value == nullptr) return std::nullopt;
    if (!value->is_boolean()) {
        Fail(std::string("field \"") + key + "\" must be true or false, not " + TypeName(*value));
        return std::nullopt;
    }
    return value->get<bool>();
}

// The position in names is the result, so names must be in value order. The match is exact,
// including case.
std::optional<int> CommandArgs::OptionalEnumIndex(const char* key, std::span<const std::string_view> names) {
    const std::optional<std::string> name = OptionalString(key);
    if (!name) return std::nullopt;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == *name) return static_cast<int>(i);
    }
    // Lists the accepted names in the message, separated by commas, so a script's author can
    // correct the command.
    std::string known;
    for (std::size_t i = 0; i < names.size(); ++i) known += (i ? ", " : "") + std::string(names[i]);
    Fail(std::string("unknown ") + key + " \"" + *name + "\" (one of: " + known + ")");
    return std::nullopt;
}

std::string CommandArgs::String(const char* key) {
    // Stops here when the field is missing, because OptionalString would treat that as no fault. A
    // wrong type is recorded by OptionalString and also gives the empty string.
    if (!Field(key, true)) return {};
    return OptionalString(key).value_or(std::string{});
}

int CommandArgs::Int(const char* key) {
    if (!Field(key, true)) return 0;
    return OptionalInt(key).value_or(0);
}

double CommandArgs::Number(const char* key) {
    if (!Field(key, true)) return 0.0;
    return OptionalNumber(key).value_or(0.0);
}

bool CommandArgs::Bool(const char* key) {
    if (!Field(key, true)) return false;
    return OptionalBool(key).value_or(false);
}

int CommandArgs::EnumIndex(const char* key, std::span<const std::string_view> names) {
    if (!Field(key, true)) return 0;
    // Index 0 is also a real member, so the result means something only while ok() holds.
    return OptionalEnumIndex(key, names).value_or(0);
}

}  // namespace app
