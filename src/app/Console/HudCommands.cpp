#include "app/Console/ConsoleCommands.h"

namespace app {

// This subsystem's commands arrive with the subsystem itself.
void RegisterHudCommands(CommandRegistry&) {}

}  // namespace app
