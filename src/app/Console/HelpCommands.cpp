// The console's own reference: `help` lists what the registry holds, and with
// "format":"markdown" answers the text of docs/console.md (which
// tests/e2e/console_reference.sh keeps equal to it).

#include <string>
#include <vector>

#include "app/Console/CommandRegistry.h"
#include "app/Console/InputText.h"
#include "app/Console/ConsoleCommands.h"

namespace app {
namespace {

std::string Markdown(const CommandRegistry& registry) {
    // This wording is part of the compared text too, so even a changed space or line break here
    // makes the two differ.
    std::string text =
        "# Console reference\n\n"
        "Generated from the console's command registry: `{\"cmd\":\"help\",\"format\":\"markdown\"}`\n"
        "answers this text, and the e2e test console_reference compares the two. To refresh it:\n\n"
        "    printf '%s\\n' '{\"cmd\":\"help\",\"format\":\"markdown\"}' \\\n"
        "      | build/hearthglow --headless --console --data-dir $(mktemp -d) \\\n"
        "      | python3 -c 'import json,sys; sys.stdout.write(json.loads(sys.stdin.readline())[\"markdown\"])' \\\n"
        "      > docs/console.md\n\n"
        "How to start the console and what each command takes and answers is described in the\n"
        "automation notes of the project; this page lists what the game registers.\n\n"
        "## Commands\n\n";
    for (const std::string& name : registry.CommandNames()) text += "- `" + name + "`\n";
    text += "\n## Fields of the state snapshot, in order\n\n";
    for (const std::string& name : registry.StateFieldNames()) text += "- `" + name + "`\n";
    text += "\n## Conditions of `until`\n\n";
    // Conditions come as pairs of name and factory; only the name is wanted, and no factory is
    // called.
    for (const auto& [name, factory] : registry.untilConditions()) text += "- `" + name + "`\n";
    return text;
}

}  // namespace

void RegisterHelpCommands(CommandRegistry& registry) {
    // The registry is captured by reference and read when help is called, so commands registered
    // after this one are listed as well. It must outlive the command it holds.
    registry.AddCommand("help", [&registry](CommandArgs& args, ConsoleSession&) {
        const std::string format = args.OptionalString("format").value_or("list");
        if (!args.ok()) return CommandOutcome::Fail(args.error());
        if (format == "markdown") return CommandOutcome::Ok({{"markdown", Markdown(registry)}});
        // Only these two words are accepted; anything else is refused instead of falling back to
        // the list.
        if (format != "list") return CommandOutcome::Fail("format must be \"list\" or \"markdown\", not " + QuoteInput(format));
        // Collected by hand because the registry gives the conditions as pairs, while commands and
        // fields come as ready lists of names.
        nlohmann::ordered_json until = nlohmann::ordered_json::array();
        for (const auto& [name, factory] : registry.untilConditions()) until.push_back(name);
        return CommandOutcome::Ok(
            {{"commands", registry.CommandNames()}, {"state", registry.StateFieldNames()}, {"until", until}});
    });
}

}  // namespace app
