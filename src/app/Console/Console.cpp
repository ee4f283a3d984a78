#include "app/Console/Console.h"

#include <string>

#include "app/Console/ConsoleCommands.h"
#include "app/GameRuntime.h"

namespace app {

void ConsoleSession::RunFrame() { mRuntime.Step(mRuntime.options().frameTime); }

void ConsoleSession::RunFrames(long long count) {
    for (long long i = 0; i < count && !mQuit; ++i) RunFrame();
}

Console::Console(GameRuntime& runtime) : mSession(runtime, mRegistry) { RegisterAllCommands(mRegistry); }

namespace {

std::string Failure(const std::string& message) {
    nlohmann::ordered_json answer = {{"ok", false}, {"error", message}};
    return answer.dump();
}

}  // namespace

std::string Console::HandleLine(const std::string& line) {
    const nlohmann::json command = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (command.is_discarded()) return Failure("the line is not JSON");
    if (!command.is_object()) return Failure("a command must be a JSON object");
    auto name = command.find("cmd");
    if (name == command.end()) return Failure("missing field \"cmd\"");
    if (!name->is_string()) return Failure("field \"cmd\" must be a string");
    const CommandHandler* handler = mRegistry.FindCommand(name->get<std::string>());
    if (handler == nullptr) return Failure("unknown command \"" + name->get<std::string>() + "\"");

    CommandArgs args(command);
    CommandOutcome outcome = (*handler)(args, mSession);
    if (!args.ok() && outcome.ok) outcome = CommandOutcome::Fail(args.error());
    if (!outcome.ok) return Failure(outcome.error);
    nlohmann::ordered_json answer = {{"ok", true}};
    for (auto& [key, value] : outcome.fields.items()) answer[key] = value;
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int Console::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!mSession.quitRequested() && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out << HandleLine(line) << '\n';
        out.flush();
    }
    return 0;
}

void RegisterAllCommands(CommandRegistry& registry) {
    RegisterCoreCommands(registry);
    RegisterWorldCommands(registry);
    RegisterPlatformCommands(registry);
    RegisterInterfaceCommands(registry);
    RegisterLocalizationCommands(registry);
    RegisterVillageCommands(registry);
    RegisterHudCommands(registry);
    RegisterPanelCommands(registry);
    RegisterWorkersCommands(registry);
    RegisterCameraCommands(registry);
    RegisterTradeCommands(registry);
    RegisterTitanCommands(registry);
    RegisterBattleCommands(registry);
    RegisterDungeonCommands(registry);
    RegisterInputCommands(registry);
    RegisterAudioCommands(registry);
    RegisterRenderCommands(registry);
    RegisterServicesCommands(registry);
    RegisterHelpCommands(registry);  // last: it lists what the others added
}

}  // namespace app
