#pragma once
// What an error message may say about the input it refuses. A console line
// can carry a megabyte-long name or a value nested a hundred thousand deep;
// a message quotes at most the start of a text and only summarises a list
// or an object, so an answer stays short and is built without recursion.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace app {

// The text in double quotes, cut after kQuotedBytes bytes (on a character
// boundary) with the full length said.
std::string QuoteInput(std::string_view text);
// A value as a message names it: a string quoted as above, a number or a
// literal as written, a list or object by its kind and size only.
std::string DescribeInput(const nlohmann::json& value);
// A number as a message writes it: 1e+20, 0.5, 10000000.
std::string NumberText(double value);
// Any message cut to at most kMaxMessageBytes bytes on a character boundary.
std::string BoundedMessage(std::string message);

inline constexpr std::size_t kQuotedBytes = 64;
inline constexpr std::size_t kMaxMessageBytes = 1024;

}  // namespace app
