#pragma once
// The job overview, first screen of the workers tab: one entry per job that
// has workers, with their number. Scouts away on a hunt still count for their
// job, so the scouts' entry stays while all of them are out. It redraws when
// shown and whenever the worker list changes while it is shown.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/EnumNames.h"
#include "game/Core/Job.h"

namespace game {

class WorkerTypeButton;

class WorkerTypesUI : public engine::Component {
public:
    static WorkerTypesUI* GetInstance() { return mInstance; }

    // Scene values: the entry of each job, by job (an entry may be absent).
    PerMember<Job, WorkerTypeButton*> JobButtons{};

    void Awake() override { mInstance = this; }
    void OnEnable() override;
    void OnDisable() override { mWorkerListUpdate.Reset(); }
    void OnDestroy() override;

    void UpdateJobButtons();
    // Workers of the job in the village, and for scouts those away hunting.
    static int CountWorkers(Job job);

private:
    static inline WorkerTypesUI* mInstance = nullptr;
    engine::Subscription mWorkerListUpdate;
};

}  // namespace game
