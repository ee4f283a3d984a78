/*
 * Turns one line of text into one line of JSON, passing it through a nesting check, the parser,
 * the command lookup and the handler. Each stage that refuses the line returns through Failure, so
 * a handler runs only for a JSON object whose "cmd" names a registered command.
 */
#include "app/Console/ConsoleLine.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/Console/CommandRegistry.h"
#include "app/Console/InputText.h"

namespace app {
namespace {

std::string Failure(const std::string& message) {
    nlohmann::ordered_json answer = {{"ok", false}, {"error", BoundedMessage(message)}};
    // Bytes that are not UTF-8 become the replacement character; the default handling would throw
    // and leave the line without an answer.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::size_t JsonNesting(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string and
            // expose its brackets to the count.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Siblings do not add up: [[1],[2]] reaches depth 2, not 3. With a limit of 32, the
            // 33rd open bracket ends the scan.
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string AnswerConsoleLine(const std::string& line, const CommandRegistry& registry, ConsoleSession& session) {
    if (JsonNesting(line, kMaxLineDepth) > kMaxLineDepth) {
        return Failure("the line nests arrays or objects deeper than " + std::to_string(kMaxLineDepth) + " levels");
    }
    const nlohmann::json command = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (command.is_discarded()) return Failure("the line is not JSON");
    if (!command.is_object()) return Failure("a command must be a JSON object");
    auto name = command.find("cmd");
    if (name == command.end()) return Failure("missing field \"cmd\"");
    if (!name->is_string()) return Failure("field \"cmd\" must be a string");
    const CommandHandler* handler = registry.FindCommand(name->get<std::string>());
    if (handler == nullptr) return Failure("unknown command " + QuoteInput(name->get_ref<const std::string&>()));

    CommandArgs args(command);
    CommandOutcome outcome = (*handler)(args, session);
    // A handler may report success without looking at args.ok(); the fault kept in args then still
    // fails the command. A handler's own failure message is left as it is.
    if (!args.ok() && outcome.ok) outcome = CommandOutcome::Fail(args.error());
    if (!outcome.ok) return Failure(outcome.error);
    nlohmann::ordered_json answer = {{"ok", true}};
    // Moved, not copied, into room made first: a snapshot is a large tree.
    answer.get_ref<nlohmann::ordered_json::object_t&>().reserve(outcome.fields.size() + 1);
    for (auto& [key, value] : outcome.fields.items()) answer[key] = std::move(value);
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
