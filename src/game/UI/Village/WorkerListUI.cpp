/*
 * Lists the workers of the panel's current job as a column of reusable rows. UpdateUIList first
 * collects who belongs in the list, then lets EnsurePool add missing rows, and finally fills or
 * hides each pooled row. It runs on every showing and on each worker list event until OnDisable
 * drops the subscription.
 */
#include "game/UI/Village/WorkerListUI.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "game/Characters/AI.h"
#include "game/Characters/WorkerManager.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/WorkerButton.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/UI/Village/WorkerUI.h"

namespace game {

void WorkerListUI::Start() {
    if (backButton != nullptr) mBackClick = backButton->onClick.Subscribe([this] { Back(); });
}

void WorkerListUI::OnEnable() {
    // The pool starts with the prototype, also when only that was given.
    if (buttonPool.empty() && buttonPrototype != nullptr) buttonPool.push_back(buttonPrototype);
    mWorkerListUpdate = WorkerManager::OnWorkerListUpdate.Subscribe([this] { UpdateUIList(); });
    mBack = HudUI::OnBack.Subscribe([this] { Back(); });
    UpdateUIList();
}

void WorkerListUI::OnDisable() {
    mWorkerListUpdate.Reset();
    mBack.Reset();
}

void WorkerListUI::OnDestroy() {
    OnDisable();
    // Cleared only if it still points here, so destroying an older list does not wipe out a newer
    // one that has registered in Awake.
    if (mInstance == this) mInstance = nullptr;
}

void WorkerListUI::EnsurePool(std::size_t rows) {
    if (buttonParent == nullptr || !buttonTemplate) {
        // Without a parent or template the pool cannot grow: with 1 row in the pool and 3 workers,
        // the first worker is shown and the other two are left out.
        if (buttonPool.size() < rows) engine::Log::Warning("the worker list has no row template; ", rows, " rows needed");
        return;
    }
    while (buttonPool.size() < rows) {
        // The size before the push serves as the index, so growing from 1 row to 3 builds rows 1
        // and 2, and the prototype keeps place 0.
        buttonPool.push_back(&buttonTemplate(*buttonParent, static_cast<int>(buttonPool.size())));
    }
}

void WorkerListUI::UpdateUIList() {
    const WorkerUI* panel = WorkerUI::GetInstance();
    const WorkerManager* workers = WorkerManager::GetInstance();
    const Job job = panel != nullptr ? panel->GetCurrentJob() : Job::Wanderer;
    workerpanel::SetLabel(title, workerpanel::JobName(job));

    struct Row {
        AI* worker;
        bool enabled;
    };
    std::vector<Row> rows;
    if (workers != nullptr) {
        for (AI* worker : workers->GetAllWorkers()) {
            if (worker != nullptr && worker->myType == job) rows.push_back({worker, true});
        }
        if (job == Job::Scout) {
            for (AI* scout : workers->GetScoutsOnHuntList()) {
                if (scout != nullptr) rows.push_back({scout, false});
            }
        }
    }
    EnsurePool(rows.size());
    // The loop runs over the pool and not over the workers, because surplus rows must be switched
    // off: with 5 pooled rows and 3 workers, rows 3 and 4 are hidden.
    for (std::size_t i = 0; i < buttonPool.size(); ++i) {
        WorkerButton* button = buttonPool[i];
        const bool used = i < rows.size();
        button->gameObject().SetActive(used);
        if (used) button->Show(rows[i].worker, rows[i].enabled);
    }
}

void WorkerListUI::Back() {
    workerpanel::PlayButtonSound();
    if (WorkerUI* panel = WorkerUI::GetInstance()) panel->ShowWorkerTypes();
}

}  // namespace game
