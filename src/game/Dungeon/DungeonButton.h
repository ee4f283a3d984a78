#pragma once
// One task button of the dungeon: pressing it makes the party's choice for
// the room (attack, open the sack, search the pile, move on ...). While the
// task it stands for runs, its bar fills over the task's length on game
// time, so a button hidden and shown again picks its bar up where the task
// has got to. The button greys itself when pressed; the dungeon's interface
// makes it pressable again when the player character is idle.

#include "game/Dungeon/DungeonTasks.h"
#include "game/UI/Village/TimedButton.h"

namespace game {

class DungeonButton : public TimedButton {
public:
    // Scene values.
    DungeonTasks assignedTask = DungeonTasks::Attack;

    void OnClick() override;
    // Whether the control can be clicked.
    void ShowEnabled(bool value);
    void Set(DungeonTasks task) { assignedTask = task; }

    // The bar's fill as shown now (0 while hidden).
    float BarValue() const;
};

}  // namespace game
