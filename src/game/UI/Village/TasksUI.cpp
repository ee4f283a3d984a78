#include "game/UI/Village/TasksUI.h"

#include "game/World/SaveLoadUtility.h"

namespace game {

// The saved flag is what the rules rely on (a task once offered stays offered
// through saves); the button that shows it arrives later.
void TasksUI::MakeTaskAvailable(Tasks task, bool forceInteractive) {
    offers.push_back({task, forceInteractive});
    if (SaveData* slot = SaveLoadUtility::CurrentSaveSlot()) At(slot->taskButtonAvailable, task) = true;
}

}  // namespace game
