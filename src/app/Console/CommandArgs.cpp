/*
 * Reads typed fields out of one JSON command and turns a bad field into a message for whoever sent
 * it. The Optional readers do the checking and give nullopt both for an absent field and for a
 * faulty one; only the fault leaves a message. The required readers first ask Field to report
 * absence, then pass the work to their Optional partner and fall back to a zero or empty value.
 * Since no reader throws for a wrong type, a command can read its fields in a row and must look at
 * the error before it uses them.
 */
#include "app/Console/CommandArgs.h"

#include <cmath>

#include "app/Console/InputText.h"

namespace app {
namespace {

// The article is part of each name so that it fits straight after "not" in the messages.
const char* TypeName(const nlohmann::json& value) {
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    return "an object";
}

}  // namespace

void CommandArgs::Fail(std::string message) {
    // The first fault is kept and later ones are dropped, so the message names the earliest
    // problem in reading order.
    if (mError.empty()) mError = std::move(message);
}

// The result points into mCommand and is not a copy. A field present with the value null is still
// found, so the readers report it as a wrong type, not as missing.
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
    // The type is tested before get, which would throw on a mismatch.
    if (!value->is_string()) {
        Fail(std::string("field \"") + key + "\" must be a string, not " + TypeName(*value));
        return std::nullopt;
    }
    return value->get<std::string>();
}

namespace {

// "must not be negative" reads better than a range starting at 0.
std::string RangeFault(const char* key, const char* kind, double value, double min, double max) {
    std::string message = std::string("field \"") + key + "\" must ";
    // With limits 0 to 10, a value of -3 takes the first form and 12 the second, which also
    // repeats the value. With limits 1 to 10, -3 takes the second form, as min is not 0.
    if (min == 0.0 && value < 0.0) {
        message += "not be negative (" + std::string(kind) + " from 0 to " + NumberText(max) + ")";
    } else {
        message += "be " + std::string(kind) + " from " + NumberText(min) + " to " + NumberText(max) + ", not " +
                   NumberText(value);
    }
    return message;
}

}  // namespace

std::optional<double> CommandArgs::OptionalNumber(const char* key, double min, double max) {
    const nlohmann::json* value = Field(key, false);
    if (value == nullptr) return std::nullopt;
    if (!value->is_number()) {
        Fail(std::string("field \"") + key + "\" must be a number, not " + TypeName(*value));
        return std::nullopt;
    }
    const double number = value->get<double>();
    // Both limits are allowed. The negated test also refuses NaN, which compares false with
    // everything.
    if (!(number >= min && number <= max)) {
        Fail(RangeFault(key, "a number", number, min, max));
        return std::nullopt;
    }
    return number;
}

std::optional<int> CommandArgs::OptionalInt(const char* key, int min, int max) {
    const nlohmann::json* value = Field(key, false);
    if (value == nullptr) return std::nullopt;
    if (!value->is_number()) {
        Fail(std::string("field \"") + key + "\" must be an integer, not " + TypeName(*value));
        return std::nullopt;
    }
    // The range first: 1e20 is too large, not a fraction.
    const double number = value->get<double>();
    // Passing this test also means the number fits an int, which the cast at the end depends on.
    if (!(number >= static_cast<double>(min) && number <= static_cast<double>(max))) {
        Fail(RangeFault(key, "an integer", number, min, max));
        return std::nullopt;
    }
    // Judged by value, not by spelling: 2.0 is accepted as 2, while 2.5 is refused.
    if (std::floor(number) != number) {
        Fail(std::string("field \"") + key + "\" must be an integer, not a fraction (" + NumberText(number) + ")");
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

std::optional<int> CommandArgs::OptionalEnumIndex(const char* key, std::span<const std::string_view> names) {
    const std::optional<std::string> name = OptionalString(key);
    if (!name) return std::nullopt;
    // The match is exact, including case, and the result is the name's position in the list, so
    // names must be in the order the caller indexes by.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == *name) return static_cast<int>(i);
    }
    // The message lists every accepted name, with a comma before each but the first.
    std::string known;
    for (std::size_t i = 0; i < names.size(); ++i) known += (i ? ", " : "") + std::string(names[i]);
    Fail(std::string("unknown ") + key + " " + QuoteInput(*name) + " (one of: " + known + ")");
    return std::nullopt;
}

// Field is called here only to report absence; OptionalString looks the field up again and checks
// its type. An empty result can be a fault or a genuine empty string, and only the error tells
// them apart.
std::string CommandArgs::String(const char* key) {
    if (!Field(key, true)) return {};
    return OptionalString(key).value_or(std::string{});
}

int CommandArgs::Int(const char* key, int min, int max) {
    // The fallback 0 ignores the limits: with a range of 1 to 5, a fault still returns 0.
    if (!Field(key, true)) return 0;
    return OptionalInt(key, min, max).value_or(0);
}

double CommandArgs::Number(const char* key, double min, double max) {
    if (!Field(key, true)) return 0.0;
    return OptionalNumber(key, min, max).value_or(0.0);
}

bool CommandArgs::Bool(const char* key) {
    if (!Field(key, true)) return false;
    return OptionalBool(key).value_or(false);
}

int CommandArgs::EnumIndex(const char* key, std::span<const std::string_view> names) {
    // 0 is also the index of the first name, so a caller that skips the error check would act on
    // that name after a fault.
    if (!Field(key, true)) return 0;
    return OptionalEnumIndex(key, names).value_or(0);
}

}  // namespace app
