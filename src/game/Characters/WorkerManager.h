#pragma once
// The village's population. For now the operations that the world rules call
// record what they were told, and workersList is filled by whoever spawns
// villagers; a later change brings the arrivals, deaths, hunts and
// expeditions.

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/World/Building.h"
#include "game/World/Job.h"

namespace game {

class AI;

class WorkerManager : public engine::Component {
public:
    static WorkerManager* GetInstance() { return mInstance; }

    std::vector<AI*> workersList;

    // The thieves and the insane still around; null when there is no list.
    static inline engine::Event<const std::vector<AI*>*> OnThievesListUpdate;
    static inline engine::Event<const std::vector<AI*>*> OnInsaneListUpdate;

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    const std::vector<AI*>& GetAllWorkers() const { return workersList; }
    void OnBuildingBuit(Building building) { buildingsBuilt.push_back(building); }
    void OnWorkerEnterSettlement(AI& otherAI) { workersEntered.push_back(&otherAI); }
    void OnWorkerExitSettlement(AI& otherAI) { workersExited.push_back(&otherAI); }
    void OnChangeJob(AI& worker, Job type) { jobChanges.push_back({&worker, type}); }

    // What the stub was told, in order.
    std::vector<Building> buildingsBuilt;
    std::vector<AI*> workersEntered;
    std::vector<AI*> workersExited;
    struct JobChange {
        AI* worker;
        Job job;
    };
    std::vector<JobChange> jobChanges;

private:
    static inline WorkerManager* mInstance = nullptr;
};

}  // namespace game
