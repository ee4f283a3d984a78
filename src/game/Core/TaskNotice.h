#pragma once
// How the rules open, close and time the player's tasks: the task panel
// (TasksUI) implements it.

#include "game/Core/CharacterState.h"
#include "game/Core/Notice.h"
#include "game/Core/Tasks.h"

namespace game {

class TaskNotice : public Notice<TaskNotice> {
public:
    static constexpr std::string_view kListenerName = "task panel (TasksUI)";

    virtual void MakeTaskAvailable(Tasks task, bool forceInteractive) = 0;
    virtual void MakeTaskUnavailable(Tasks task) = 0;
    virtual void OnTaskStarted(CharacterState action, float time) = 0;
    virtual void ResetButtons() = 0;
    virtual void CheckAllowClearPath() = 0;
    virtual void OnDiscoverDungeon() = 0;
    virtual void UpdateTitanArmorAndSwordLevels() = 0;
    virtual void OnAssignScout() = 0;

protected:
    ~TaskNotice() = default;
};

}  // namespace game
