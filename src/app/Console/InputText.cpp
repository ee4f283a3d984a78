/*
 * Turns refused input into short text for error messages. DescribeInput picks the form by JSON
 * type, handing strings to QuoteInput and floating-point numbers to NumberText, and BoundedMessage
 * limits a finished message. Both cuts go through Prefix.
 */
#include "app/Console/InputText.h"

#include <cmath>
#include <cstdio>

namespace app {
namespace {

// The longest prefix of text of at most limit bytes that does not end
// inside a UTF-8 sequence.
std::string_view Prefix(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // Looks at the first byte to be dropped and steps back while it continues a character. With a
    // limit of 64 and a two-byte character at bytes 63 and 64, the cut falls at 63.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string QuoteInput(std::string_view text) {
    const std::string_view shown = Prefix(text, kQuotedBytes);
    std::string quoted = "\"" + std::string(shown) + "\"";
    if (shown.size() < text.size()) quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

std::string NumberText(double value) {
    if (std::isnan(value)) return "not a number";
    if (std::isinf(value)) return value > 0 ? "infinity" : "-infinity";
    // Ten significant digits with sign, point and exponent take at most 17 characters, so 32 is
    // ample.
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string DescribeInput(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string: return QuoteInput(value.get_ref<const std::string&>());
        case nlohmann::json::value_t::number_integer: return std::to_string(value.get<long long>());
        case nlohmann::json::value_t::number_unsigned: return std::to_string(value.get<unsigned long long>());
        case nlohmann::json::value_t::number_float: return NumberText(value.get<double>());
        case nlohmann::json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::array: return "an array of " + std::to_string(value.size()) + " values";
        case nlohmann::json::value_t::object: return "an object of " + std::to_string(value.size()) + " fields";
        default: return "a value";
    }
}

std::string BoundedMessage(std::string message) {
    if (message.size() <= kMaxMessageBytes) return message;
    // The 4 bytes held back are for the " ..." added below, which keeps the total within the
    // limit.
    std::string cut(Prefix(message, kMaxMessageBytes - 4));
    return cut + " ...";
}

}  // namespace app
