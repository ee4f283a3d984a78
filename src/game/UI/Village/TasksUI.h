#pragma once
// The task panel. For now it keeps the save slot's offered-task flags as the
// rules ask and records the other calls; a later change brings the buttons,
// their progress bars and the refresh rules.

#include <vector>

#include "engine/Scene/Component.h"
#include "game/UI/Village/Tasks.h"

namespace game {

class TasksUI : public engine::Component {
public:
    using Tasks = game::Tasks;

    static TasksUI* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    void MakeTaskAvailable(Tasks task, bool forceInteractive);
    void CheckAllowClearPath() { ++clearPathChecks; }

    struct Offer {
        Tasks task;
        bool forceInteractive;
    };
    std::vector<Offer> offers;  // every MakeTaskAvailable call, in order
    int clearPathChecks = 0;

private:
    static inline TasksUI* mInstance = nullptr;
};

}  // namespace game
