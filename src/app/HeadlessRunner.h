#pragma once
// Runs the game without a window, driven by the automation console on
// standard input and answering on standard output.

#include "app/GameRuntime.h"

namespace app {

int RunHeadlessConsole(const RuntimeOptions& options);

}  // namespace app
