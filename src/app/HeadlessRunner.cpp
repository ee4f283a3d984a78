/*
 * Runs a console session on standard input, after replaying a recording if one is given and while
 * writing a new one if asked. The recording is loaded first because its seed and frame time must
 * be in the options before GameRuntime is built from them.
 */
#include "app/HeadlessRunner.h"

#include <iostream>
#include <optional>
#include <system_error>

#include "app/Console/Console.h"
#include "app/Console/ConsoleRecording.h"
#include "app/Console/ConsoleReplay.h"

namespace app {
namespace {

// Also the exit status when the command line contradicts the recording or a new recording cannot
// be created.
constexpr int kUnusableRecording = 2;
constexpr int kReplayDiffered = 5;

// The recording's seed and frame time replace the command line's, which
// may only repeat them.
bool TakeRecordedStart(const RecordingStart& start, RuntimeOptions& options, bool freshDataDir) {
    if (options.seedGiven && options.seed != start.seed) {
        std::cerr << "hearthglow: --seed " << options.seed << " differs from the recording's seed " << start.seed
                  << "\n";
        return false;
    }
    // The options carry no flag for a frame time given by hand, so a value other than the default
    // counts as one.
    if (options.frameTime != RuntimeOptions{}.frameTime && options.frameTime != start.frameTime) {
        std::cerr << "hearthglow: --dt " << options.frameTime << " differs from the recording's frame time "
                  << start.frameTime << "\n";
        return false;
    }
    options.seed = start.seed;
    options.seedGiven = true;
    options.frameTime = start.frameTime;
    if (start.version != HEARTHGLOW_VERSION) {
        std::cerr << "hearthglow: the recording was made by version " << start.version << ", this is "
                  << HEARTHGLOW_VERSION << ": answers may differ\n";
    }
    if (start.freshDataDir && !freshDataDir) {
        std::cerr << "hearthglow: the recording started in a new data folder and this one holds a game: "
                     "answers may differ\n";
    }
    return true;
}

}  // namespace

int RunHeadlessConsole(RuntimeOptions options, const ConsoleFiles& files) {
    std::error_code error;
    // Asked before GameRuntime opens its preference store in this folder. The error_code overload
    // does not throw, and a failed query counts as fresh.
    const bool freshDataDir = !std::filesystem::exists(options.dataDir / "preferences.json", error);
    std::optional<Recording> recording;
    if (!files.replay.empty()) {
        std::string problem;
        recording = Recording::Load(files.replay, problem);
        if (!recording) {
            std::cerr << "hearthglow: " << problem << "\n";
            return kUnusableRecording;
        }
        if (!TakeRecordedStart(recording->start, options, freshDataDir)) return kUnusableRecording;
    }

    GameRuntime runtime(options);
    Console console(runtime);
    std::unique_ptr<ConsoleRecorder> recorder;
    if (!files.record.empty()) {
        std::string problem;
        // After a replay was loaded, options already hold its seed and frame time, so the new
        // recording notes those.
        recorder = ConsoleRecorder::Create(files.record, {HEARTHGLOW_VERSION, options.seed, options.frameTime, freshDataDir},
                                           problem);
        if (!recorder) {
            std::cerr << "hearthglow: " << problem << "\n";
            return kUnusableRecording;
        }
        console.SetRecorder(recorder.get());
    }
    ReplayOutcome replayed;
    if (recording) replayed = ConsoleReplay::Play(console, *recording, std::cout, std::cerr);
    const int status = console.Run(std::cin, std::cout);
    // Live input is still served after a replay that differed, but the difference then outranks
    // the console's own status.
    return replayed.differing > 0 ? kReplayDiffered : status;
}

}  // namespace app
