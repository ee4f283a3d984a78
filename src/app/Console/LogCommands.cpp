// The console's `log`: the diagnostics held since the last `log`, the ones
// asked for (at or above a level, the last few), and how many were left out
// or lost, so that a reader who asks seldom knows what it missed.

#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "engine/Core/Log.h"

namespace app {
namespace {

// {"cmd":"log","level":"warning","count":20}: both optional.
CommandOutcome LogLines(CommandArgs& args, ConsoleSession&) {
    const std::optional<std::string> levelName = args.OptionalString("level");
    const std::optional<int> count = args.OptionalInt("count");
    if (!args.ok()) return CommandOutcome::Fail(args.error());
    engine::LogLevel level = engine::LogLevel::Debug;
    if (levelName && !engine::Log::LevelFromName(*levelName, level)) {
        return CommandOutcome::Fail("field \"level\" must be \"debug\", \"info\", \"warning\" or \"error\", not \"" +
                                    levelName->substr(0, 40) + "\"");
    }
    if (count && *count < 0) return CommandOutcome::Fail("field \"count\" must not be negative");

    // Reading takes every held line, shown or not: the next `log` starts afresh.
    engine::Log::Held held = engine::Log::DrainHeld();
    std::vector<std::string> matching;
    for (auto& entry : held.lines) {
        if (entry.first >= level) matching.push_back(std::move(entry.second));
    }
    const std::size_t shown = count ? std::min(matching.size(), static_cast<std::size_t>(*count)) : matching.size();
    const std::vector<std::string> lines(matching.end() - static_cast<std::ptrdiff_t>(shown), matching.end());
    nlohmann::ordered_json fields = {{"lines", lines},
                                     {"level", engine::Log::LevelName(level)},
                                     {"count", count ? nlohmann::ordered_json(*count) : nlohmann::ordered_json(nullptr)},
                                     {"skipped", held.lines.size() - shown},
                                     {"dropped", held.dropped},
                                     {"logLevel", engine::Log::LevelName(engine::Log::level())}};
    return CommandOutcome::Ok(std::move(fields));
}

}  // namespace

void RegisterLogCommands(CommandRegistry& registry) { registry.AddCommand("log", LogLines); }

}  // namespace app
