/*
 * Keeps the job overview in step with the worker manager. OnEnable writes the job names,
 * subscribes to list changes and draws the counts; later events redo only the counts and the
 * visibility that follows from them.
 */
#include "game/UI/Village/WorkerTypesUI.h"

#include "engine/Scene/GameObject.h"
#include "game/Characters/WorkerManager.h"
#include "game/UI/Village/WorkerTypeButton.h"

namespace game {

void WorkerTypesUI::OnEnable() {
    // The names are written each time the overview opens, so a change of
    // language shows at once.
    for (Job job : AllMembers<Job>()) {
        if (WorkerTypeButton* button = At(JobButtons, job)) button->Set(job);
    }
    mWorkerListUpdate = WorkerManager::OnWorkerListUpdate.Subscribe([this] { UpdateJobButtons(); });
    UpdateJobButtons();
}

void WorkerTypesUI::OnDestroy() {
    mWorkerListUpdate.Reset();
    if (mInstance == this) mInstance = nullptr;
}

int WorkerTypesUI::CountWorkers(Job job) {
    const WorkerManager* workers = WorkerManager::GetInstance();
    if (workers == nullptr) return 0;
    int count = workers->GetNumberOfWorkersOfJobType(job);
    // Hunters are added on top of the manager's own figure: 2 scouts at home and 3 on a hunt give
    // 5, and 0 at home with 3 away still keeps the entry visible.
    if (job == Job::Scout) count += workers->GetNumberOfHuntersOnHunt();
    return count;
}

void WorkerTypesUI::UpdateJobButtons() {
    for (Job job : AllMembers<Job>()) {
        WorkerTypeButton* button = At(JobButtons, job);
        if (button == nullptr) continue;
        const int count = CountWorkers(job);
        button->gameObject().SetActive(count > 0);
        button->SetNumber(count);
    }
}

}  // namespace game
