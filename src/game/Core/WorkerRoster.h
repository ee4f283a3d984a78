#pragma once
// Who answers for the living workers when the slot is saved: the worker
// population (WorkerManager) writes each one down as the save keeps it. The
// save slots (World) ask through this seat instead of reading the actors.

#include <vector>

#include "game/Core/Notice.h"
#include "game/Core/WorkerData.h"

namespace game {

class WorkerRoster : public Notice<WorkerRoster> {
public:
    static constexpr std::string_view kListenerName = "worker population (WorkerManager)";

    // Every living worker's name, job, needs, trait, place, items and outfit.
    virtual std::vector<WorkerData> SnapshotLivingWorkers() const = 0;

protected:
    ~WorkerRoster() = default;
};

}  // namespace game
