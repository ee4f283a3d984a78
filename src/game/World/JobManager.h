#pragma once
// Answers every question about jobs from the job table: who may take a job,
// what it needs, when its workers work, what they do at work and which items
// they may carry in each slot. It holds no state besides the table.

#include "engine/Scene/Component.h"
#include "game/Core/ItemSlot.h"
#include "game/Core/JobData.h"

namespace game {

class JobManager : public engine::Component {
public:
    static JobManager* GetInstance() { return mInstance; }

    PerMember<Job, JobData> mJobData{};  // scene data (data/jobs.json)

    void Awake() override { mInstance = this; }
    void OnDestroy() override;

    bool CanAssignJob(Job currentJob, Job newJob) const;
    bool HasItemToAssignJob(Job type) const;
    JobRequirement GetIsItemRequired(Job type) const { return Data(type).requiresItem; }
    Item GetRequiredItem(Job type) const { return Data(type).requiredItem; }
    Resource GetRequiredResource(Job type) const { return Data(type).requiredResource; }
    bool CanWorkNow(Job type, DayPhase phase) const { return At(Data(type).canWork, phase); }
    CharacterState GetDefaultAction(Job type) const { return Data(type).defaultAction; }
    bool CanAcceptItemInSlot(Job type, ItemSlot slot) const;
    ItemType GetSlotItemType(Job type, ItemSlot slot) const;
    bool CanAcceptItem(Job job, Item item, ItemSlot slot) const;

private:
    const JobData& Data(Job type) const { return At(mJobData, type); }

    static inline JobManager* mInstance = nullptr;
};

}  // namespace game
