/*
 * Sends recorded lines through Console::Answer and compares what comes back, carrying on after a
 * mismatch so that the closing summary counts them all.
 */
#include "app/Console/ConsoleReplay.h"

#include "app/Console/Console.h"
#include "app/Console/ConsoleRecording.h"

namespace app {

ReplayOutcome ConsoleReplay::Play(Console& console, const Recording& recording, std::ostream& out,
                                  std::ostream& diagnostics) {
    ReplayOutcome outcome;
    for (const RecordedCommand& command : recording.commands) {
        // Tested before each command, so the one that quits is itself answered, counted and
        // compared.
        if (console.quitRequested()) break;
        const std::string answer = console.Answer(command.line, out);
        ++outcome.played;
        if (answer.size() == command.bytes && AnswerDigest(answer) == command.digest) continue;
        ++outcome.differing;
        // Later mismatches are counted but not described.
        if (outcome.firstDiffering != 0) continue;
        // The count was raised above, so the first command is 1 and zero can mean no mismatch.
        // Command n stands on line n + 1 of the file, after the header.
        outcome.firstDiffering = outcome.played;
        constexpr std::size_t kShown = 300;
        diagnostics << "replay: the answer to command " << outcome.played << " differs from the recording ("
                    << answer.size() << " bytes, recorded " << command.bytes << "): "
                    << answer.substr(0, kShown) << (answer.size() > kShown ? "..." : "") << "\n";
    }
    diagnostics << "replay: " << outcome.played << " of " << recording.commands.size() << " commands played, "
                << outcome.differing << " answers differ\n";
    return outcome;
}

}  // namespace app
