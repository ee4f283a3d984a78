#pragma once
// One console line in, one answer line out: the line is read as JSON (no
// deeper than kMaxLineDepth), its command looked up in the registry and run
// with its arguments, and the outcome written as {"ok":true,...} or
// {"ok":false,"error":...}. Kept apart from the running game so that the
// line handling can be fuzzed with a registry of stand-in commands.

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

class CommandRegistry;
class ConsoleSession;

// No command takes values nested this deep; a deeper line is refused before
// it is parsed, so no reader or message ever walks a deep value.
inline constexpr std::size_t kMaxLineDepth = 32;

// How deep the arrays and objects of a JSON text nest (strings skipped),
// counting at most up to limit + 1.
std::size_t JsonNesting(std::string_view text, std::size_t limit);

std::string AnswerConsoleLine(const std::string& line, const CommandRegistry& registry, ConsoleSession& session);

}  // namespace app
