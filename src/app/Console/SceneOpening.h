#pragma once

#include <string>

// Opening a scene from the console the way the game does, but only once the
// game's start-up has handed over: the boot scene switches to the menu on its
// first frame, and a load queued before that switch would be overridden by it
// and silently lost. A command that opens a scene first lets the start-up
// finish (within a bound), then loads, runs the frame that performs the load
// and the scene's first frame (its components start, as before a player
// sees it), and reports failure when the scene asked for is not the one
// showing.

namespace app {

class ConsoleSession;

// Frames the start-up may take before a scene-opening command is refused.
inline constexpr int kStartUpFrameLimit = 600;

// Runs frames while the boot scene is still the active one. Answers an empty
// string once start-up is over, else why the command cannot go on.
std::string WaitForStartUp(ConsoleSession& session);

// WaitForStartUp, then loads `name` and runs the frame that opens it and the
// scene's first frame. Answers an empty string when `name` is the active
// scene after the load, else the reason.
std::string OpenScene(ConsoleSession& session, const std::string& name);

}  // namespace app
