#include "app/Console/ConsoleCommands.h"

namespace app {

// This subsystem's commands arrive with the subsystem itself.
void RegisterVillageCommands(CommandRegistry&) {}

}  // namespace app
