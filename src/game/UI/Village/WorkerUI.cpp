/*
 * Moves the workers tab between its five screens and carries out what is chosen on them. The Show
 * methods that take an argument first store what the next screen reads (job, worker or slot) and
 * then call Enter, which switches the screen objects; a screen that refreshes on being shown would
 * otherwise draw the previous choice. The three On methods change the selected worker's job or
 * equipment, call OnIdle on it and end by entering a screen again, so the result is redrawn.
 */
#include "game/UI/Village/WorkerUI.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "game/Characters/AI.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"
#include "game/World/ResourceManager.h"

namespace game {

void WorkerUI::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void WorkerUI::Show() {
    mOpen = true;
    ShowWorkerTypes();
}

void WorkerUI::Hide() {
    mOpen = false;
    for (engine::GameObject* screen : {workerTypesList, workersList, workerMenu, upgradeItems, jobsList}) {
        if (screen != nullptr) screen->SetActive(false);
    }
    // The marker goes but the selection itself is kept, so a worker can still be acted on while
    // the tab is closed.
    Mark(false);
}

engine::GameObject* WorkerUI::Screen(workerUIStates state) const {
    switch (state) {
        case workerUIStates::WorkerTypes: return workerTypesList;
        case workerUIStates::WorkersList: return workersList;
        case workerUIStates::WorkerMenu: return workerMenu;
        case workerUIStates::UpgradeItems: return upgradeItems;
        case workerUIStates::JobsList: return jobsList;
    }
    // Reached only by a value outside the enum; Enter skips a null screen, so nothing is shown
    // then.
    return nullptr;
}

void WorkerUI::Enter(workerUIStates state) {
    // Stored before the open check, so the state also advances while the tab is closed.
    currentState = state;
    if (!mOpen) return;
    // All off first, so the screen that stays is shown afresh and refreshes.
    for (workerUIStates each : AllMembers<workerUIStates>()) {
        if (engine::GameObject* screen = Screen(each)) screen->SetActive(false);
    }
    if (engine::GameObject* screen = Screen(state)) screen->SetActive(true);
}

// A default weak_ptr counts as expired, so this gives null before the first selection and after
// Select(nullptr) as well as once the worker is gone.
AI* WorkerUI::GetCurrentAI() const { return mSelectionAlive.expired() ? nullptr : mCurrentSelection; }

void WorkerUI::Select(AI* worker) {
    // The marker comes off the old worker while the pointer still names it; after the next line
    // Mark would reach the new one.
    if (worker != GetCurrentAI()) Mark(false);
    mCurrentSelection = worker;
    mSelectionAlive = worker != nullptr ? worker->LifetimeToken() : std::weak_ptr<void>{};
}

void WorkerUI::Mark(bool shown) {
    if (AI* worker = GetCurrentAI()) worker->ShowSelection(shown && mOpen);
}

void WorkerUI::ShowWorkerTypes() { Enter(workerUIStates::WorkerTypes); }

void WorkerUI::ShowWorkersList(Job type) {
    mCurrentJob = type;
    Mark(false);
    Enter(workerUIStates::WorkersList);
}

void WorkerUI::ShowWorkerMenu(AI* worker) {
    Select(worker);
    Mark(true);
    Enter(workerUIStates::WorkerMenu);
}

void WorkerUI::ShowUpgrades(ItemSlot slot) {
    currentSlot = slot;
    engine::Log::Debug("equipping the ", EnumName(slot), " slot");
    Mark(true);
    Enter(workerUIStates::UpgradeItems);
}

void WorkerUI::ShowJobList(AI* worker) {
    Select(worker);
    Mark(true);
    Enter(workerUIStates::JobsList);
}

void WorkerUI::OnAssignJob(Job type) {
    AI* worker = GetCurrentAI();
    const JobManager* jobs = JobManager::GetInstance();
    if (worker == nullptr || jobs == nullptr) {
        engine::Log::Warning("no worker is selected, or there are no job rules; job ", EnumName(type),
                             " is not given");
        return;
    }
    worker->TakeOnJob(type);
    switch (jobs->GetIsItemRequired(type)) {
        case JobRequirement::Item: {
            const Item item = jobs->GetRequiredItem(type);
            ItemsManager* items = ItemsManager::GetInstance();
            // One item leaves the store before the slot is touched, so when there is none the
            // worker keeps what is held there, and also keeps the new job.
            if (items == nullptr || !items->TryRemoveItem(item, 1)) {
                engine::Log::Warning("no ", EnumName(item), " in store for the new ", EnumName(type));
                break;
            }
            // A tool the new job also accepts may still be in that slot: it goes
            // back to the store rather than being lost under the new one.
            const ItemSlot slot = items->GetSlot(item);
            if (const std::optional<Item> held = worker->GetItemInSlot(slot)) worker->TransferItemToInventory(*held, slot);
            worker->TakeItem(item);
            break;
        }
        case JobRequirement::Resource:
            if (ResourceManager* resources = ResourceManager::GetInstance()) {
                resources->RemoveResource(jobs->GetRequiredResource(type), 1, worker->transform().position());
            }
            break;
        case JobRequirement::None: break;
    }
    worker->OnIdle();
    ShowWorkerTypes();
}

void WorkerUI::OnUpgradeButton(Item type) {
    AI* worker = GetCurrentAI();
    ItemsManager* items = ItemsManager::GetInstance();
    if (worker == nullptr || items == nullptr) {
        engine::Log::Warning("no worker is selected, or there is no item store; ", EnumName(type), " is not given");
        return;
    }
    const ItemSlot slot = currentSlot;
    // Here the held item goes back first: with none of a type in store and one in the slot,
    // choosing that type again finds 1 and takes it out. If the removal fails, the slot is left
    // empty.
    if (const std::optional<Item> held = worker->GetItemInSlot(slot)) worker->TransferItemToInventory(*held, slot);
    if (items->TryRemoveItem(type, 1)) {
        worker->TakeItem(type);
    } else {
        engine::Log::Warning("no ", EnumName(type), " in store to give to ", worker->mName);
    }
    worker->OnIdle();
    ShowWorkerMenu(worker);
}

void WorkerUI::OnUnequipCurrentSlot() {
    AI* worker = GetCurrentAI();
    if (worker == nullptr) {
        engine::Log::Warning("no worker is selected; nothing to take off");
        return;
    }
    if (const std::optional<Item> held = worker->GetItemInSlot(currentSlot)) {
        worker->TransferItemToInventory(*held, currentSlot);
    }
    worker->OnIdle();
    ShowWorkerMenu(worker);
}

}  // namespace game
