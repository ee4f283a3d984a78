#pragma once
// One button of the task panel: pressing it tells the player character to do
// its task. While an exclusive task runs, its progress bar fills over the
// task's length; the bar follows game time, so hiding the panel and opening
// it again shows the bar where the task has got to.
//
// The button's interactable flag is its enabled state: the panel greys it
// while the task runs or cannot be done, and enables it again when the
// player is idle.

#include "game/Core/Tasks.h"
#include "game/UI/Village/TimedButton.h"

namespace game {

class TaskButton : public TimedButton {
public:
    // Scene values.
    Tasks assignedTask = Tasks::GatherWood;

    void OnClick() override;
    void Set(Tasks argTask) { assignedTask = argTask; }

    // How far the running task has got, 0..1 (0 when none runs), whether the
    // panel is shown or not.
    float Progress() const;
};

}  // namespace game
