#pragma once
// Runs the game without a window, driven by the automation console on
// standard input and answering on standard output; optionally records the
// session to a file, or plays a recorded one back first.

#include <filesystem>

#include "app/GameRuntime.h"

namespace app {

struct ConsoleFiles {
    std::filesystem::path record;  // empty: no recording
    std::filesystem::path replay;  // empty: nothing to play back
};

// The exit status: 0, 2 for a recording that cannot be used, 5 when a
// replayed answer differed from the recording.
int RunHeadlessConsole(RuntimeOptions options, const ConsoleFiles& files = {});

}  // namespace app
