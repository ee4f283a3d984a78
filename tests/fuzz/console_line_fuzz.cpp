// Fuzzes the console's line handling: any bytes as one input line are read
// as JSON (or refused), looked up in a command registry and run with their
// arguments, and answered with exactly one line holding one JSON object,
// {"ok":true,...} or {"ok":false,"error":...} with a short error.
//
// The registry holds the real `help` and stand-in commands that read the
// line's fields with every kind of argument the real commands use (text,
// bounded integers and numbers, booleans, enumeration names), answer what
// they read, or refuse naming what they were given. The running game is not
// needed for that: the session has no runtime and runs no frames.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/Console/CommandRegistry.h"
#include "app/Console/Console.h"
#include "app/Console/ConsoleCommands.h"
#include "app/Console/ConsoleLine.h"
#include "app/Console/InputText.h"

namespace {

using app::CommandArgs;
using app::CommandOutcome;
using app::ConsoleSession;

constexpr std::array<std::string_view, 4> kPhases{"Dawn", "Day", "Dusk", "Night"};

// Every field read as every kind, each on its own arguments so that one
// fault does not hide the readers after it.
CommandOutcome Probe(CommandArgs& args, ConsoleSession&) {
    nlohmann::ordered_json read = nlohmann::ordered_json::object();
    std::size_t fields = 0;
    for (const auto& item : args.raw().items()) {
        if (++fields > 16) break;
        const char* key = item.key().c_str();
        nlohmann::ordered_json one = nlohmann::ordered_json::object();
        auto keep = [&](const char* kind, CommandArgs& reader, auto value) {
            one[kind] = reader.ok() ? nlohmann::ordered_json(value) : nlohmann::ordered_json(reader.error());
        };
        { CommandArgs r(args.raw()); keep("string", r, r.String(key)); }
        { CommandArgs r(args.raw()); keep("int", r, r.Int(key)); }
        { CommandArgs r(args.raw()); keep("count", r, r.Int(key, 0, 10'000'000)); }
        { CommandArgs r(args.raw()); keep("number", r, r.Number(key)); }
        { CommandArgs r(args.raw()); keep("seconds", r, r.Number(key, 0.0, 166'666.0)); }
        { CommandArgs r(args.raw()); keep("bool", r, r.Bool(key)); }
        { CommandArgs r(args.raw()); keep("phase", r, r.EnumIndex(key, kPhases)); }
        { CommandArgs r(args.raw()); keep("optional", r, r.OptionalInt(key, -5, 5).value_or(-99)); }
        read[item.key()] = one;
    }
    return CommandOutcome::Ok({{"read", read}});
}

// The line's own values back in the answer, as a snapshot carries names.
CommandOutcome Echo(CommandArgs& args, ConsoleSession&) {
    return CommandOutcome::Ok({{"echo", nlohmann::ordered_json(args.raw())}});
}

// A refusal naming each value it was given, as the real refusals do.
CommandOutcome Refuse(CommandArgs& args, ConsoleSession&) {
    std::string message = "refused:";
    for (const auto& item : args.raw().items()) {
        message += " " + app::QuoteInput(item.key()) + " = " + app::DescribeInput(item.value());
    }
    return CommandOutcome::Fail(message);
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static app::CommandRegistry* registry = [] {
        auto* made = new app::CommandRegistry;
        made->AddCommand("probe", Probe);
        made->AddCommand("echo", Echo);
        made->AddCommand("refuse", Refuse);
        made->SetStateField("scene", [] { return nlohmann::ordered_json("Boot"); });
        made->AddUntilCondition("phase", [](CommandArgs& args, ConsoleSession&) -> std::function<bool()> {
            args.EnumIndex("phase", kPhases);
            return [] { return true; };
        });
        app::RegisterHelpCommands(*made);
        return made;
    }();
    ConsoleSession session(nullptr, *registry);
    const std::string line(reinterpret_cast<const char*>(data), size);
    const std::string answer = app::AnswerConsoleLine(line, *registry, session);

    // One line, one JSON object, an "ok" flag, and a short error when it fails.
    Check(answer.find('\n') == std::string::npos);
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, /*allow_exceptions=*/false);
    Check(parsed.is_object() && parsed.contains("ok") && parsed["ok"].is_boolean());
    if (!parsed["ok"].get<bool>()) {
        Check(parsed.contains("error") && parsed["error"].is_string());
        Check(parsed["error"].get_ref<const std::string&>().size() <= app::kMaxMessageBytes);
    }
    return 0;
}
