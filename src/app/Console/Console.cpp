#include "app/Console/Console.h"

#include <string>

#include "app/Console/ConsoleCommands.h"
#include "app/Console/ConsoleLine.h"
#include "app/GameRuntime.h"

namespace app {

void ConsoleSession::RunFrame() { mRuntime->Step(mRuntime->options().frameTime); }

void ConsoleSession::RunFrames(long long count) {
    for (long long i = 0; i < count && !mQuit; ++i) RunFrame();
}

Console::Console(GameRuntime& runtime) : mSession(&runtime, mRegistry) { RegisterAllCommands(mRegistry); }

std::string Console::HandleLine(const std::string& line) { return AnswerConsoleLine(line, mRegistry, mSession); }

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
    RegisterWeatherCommands(registry);
    RegisterHelpCommands(registry);  // last: it lists what the others added
}

}  // namespace app
