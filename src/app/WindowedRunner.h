#pragma once
// Runs the game in a real window with the player's devices.

#include "app/GameRuntime.h"

namespace app {

int RunWindowed(const RuntimeOptions& options);

}  // namespace app
