/*
 * Shows one worker's name, job and equipment slots, and passes presses on to WorkerUI, which
 * switches the screens. Each enable takes the worker afresh from WorkerUI, so the current worker
 * has to be set there before this screen is enabled. The HUD's back and action events are
 * subscribed only between enable and disable, while the two on-screen buttons are hooked up once
 * in Start and lead to the same handlers.
 */
#include "game/UI/Village/WorkerDataDisplay.h"

#include "engine/Core/Log.h"
#include "engine/UI/Button.h"
#include "game/Characters/AI.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/ItemSlotButton.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"

namespace game {

void WorkerDataDisplay::Start() {
    if (workButton != nullptr) mWorkClick = workButton->onClick.Subscribe([this] { ClickAssignWorkButton(); });
    if (backButton != nullptr) mBackClick = backButton->onClick.Subscribe([this] { Back(); });
}

void WorkerDataDisplay::OnEnable() {
    const WorkerUI* panel = WorkerUI::GetInstance();
    mAssigned = panel != nullptr ? panel->GetCurrentAI() : nullptr;
    mBack = HudUI::OnBack.Subscribe([this] { Back(); });
    mAction = HudUI::OnAction.Subscribe([this] { ClickAssignWorkButton(); });
    Show();
}

void WorkerDataDisplay::OnDisable() {
    mBack.Reset();
    mAction.Reset();
}

void WorkerDataDisplay::OnDestroy() { OnDisable(); }

// The cases are tried in order and the first match wins: the job's required tool, a slot the job
// cannot use, an item held, an empty slot. If the required item belongs in RightHand, that slot
// yields the tool and false without asking what the worker holds, while LeftHand goes on to the
// later checks.
WorkerDataDisplay::SlotView WorkerDataDisplay::DescribeSlot(const AI& worker, ItemSlot slot) {
    const JobManager* jobs = JobManager::GetInstance();
    const ItemsManager* items = ItemsManager::GetInstance();
    // Without either manager the slot reads as empty and cannot be pressed.
    if (jobs == nullptr || items == nullptr) return {};
    const Job job = worker.myType;
    const Item required = jobs->GetRequiredItem(job);
    // The job's own tool goes with the job.
    if (jobs->GetIsItemRequired(job) == JobRequirement::Item && slot == items->GetSlot(required)) return {required, false};
    // This comes before the look at what is held, so an item in a slot the job does not accept is
    // not shown.
    if (!jobs->CanAcceptItemInSlot(job, slot)) return {};
    if (const std::optional<Item> held = worker.GetItemInSlot(slot)) return {*held, true};
    // An empty slot can be pressed only if the store has an item of the type this job takes there.
    return {std::nullopt, items->HaveItemsOfType(jobs->GetSlotItemType(job, slot))};
}

void WorkerDataDisplay::Show() {
    // With no worker the labels and slot buttons are left as they were.
    if (mAssigned == nullptr) return;
    workerpanel::SetLabel(displayText, mAssigned->mName);
    workerpanel::SetLabel(workButtonText, workerpanel::JobName(mAssigned->myType));
    for (ItemSlot slot : AllMembers<ItemSlot>()) {
        ItemSlotButton* button = At(slotButtons, slot);
        if (button == nullptr) continue;
        const SlotView view = DescribeSlot(*mAssigned, slot);
        if (view.item) {
            button->ShowEnabled(*view.item, view.pressable);
        } else {
            button->ShowEmpty(view.pressable);
        }
    }
}

void WorkerDataDisplay::ClickAssignWorkButton() {
    workerpanel::PlayButtonSound();
    if (WorkerUI* panel = WorkerUI::GetInstance()) panel->ShowJobList(mAssigned);
}

void WorkerDataDisplay::Back() {
    workerpanel::PlayButtonSound();
    WorkerUI* panel = WorkerUI::GetInstance();
    if (panel == nullptr) return;
    // Without a worker there is no job to read, so the list falls back to the job the panel has
    // current.
    panel->ShowWorkersList(mAssigned != nullptr ? mAssigned->myType : panel->GetCurrentJob());
}

void WorkerDataDisplay::ShowUpgradeItems(ItemSlot slot) {
    engine::Log::Debug("opening the equipment of the ", EnumName(slot), " slot");
    if (WorkerUI* panel = WorkerUI::GetInstance()) panel->ShowUpgrades(slot);
}

}  // namespace game
