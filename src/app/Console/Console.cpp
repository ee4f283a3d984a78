/*
 * Runs the game from text lines: Run reads a line, Answer cleans, answers and records it, and
 * AnswerConsoleLine finds the handler that acts on the session. The constructor fills the registry
 * that the session refers to, so commands are in place before the first line.
 */
#include "app/Console/Console.h"

#include <string>

#include "app/Console/ConsoleCommands.h"
#include "app/Console/ConsoleLine.h"
#include "app/Console/ConsoleRecording.h"
#include "app/GameRuntime.h"

namespace app {

void ConsoleSession::RunFrame() { mRuntime->Step(mRuntime->options().frameTime); }

void ConsoleSession::RunFrames(long long count) {
    // Quit is tested before each frame: a request made during frame 3 of 10 ends the run after
    // that frame. A count of zero or less runs nothing.
    for (long long i = 0; i < count && !mQuit; ++i) RunFrame();
}

Console::Console(GameRuntime& runtime) : mSession(&runtime, mRegistry) { RegisterAllCommands(mRegistry); }

std::string Console::HandleLine(const std::string& line) { return AnswerConsoleLine(line, mRegistry, mSession); }

std::string Console::Answer(std::string line, std::ostream& out) {
    // std::getline removes only the newline, so a line with a CRLF ending still carries its \r
    // here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string answer = HandleLine(line);
    out << answer << '\n';
    out.flush();
    // The recorder gets the answer without its newline, the same text ConsoleReplay later measures
    // from the return value.
    if (mRecorder != nullptr) mRecorder->Add(line, answer);
    return answer;
}

int Console::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!mSession.quitRequested() && std::getline(in, line)) Answer(std::move(line), out);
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
    RegisterLogCommands(registry);
    RegisterLayoutCommands(registry);
    RegisterHelpCommands(registry);  // last: it lists what the others added
}

}  // namespace app
