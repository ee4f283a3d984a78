#include "game/UI/Village/JobsUI.h"

#include "engine/Scene/GameObject.h"
#include "engine/Tween/TweenManager.h"
#include "engine/UI/Button.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/UIGroup.h"
#include "game/Characters/AI.h"
#include "game/UI/Village/AssignWorkerButton.h"
#include "game/UI/Village/HudUI.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/World/ItemsManager.h"
#include "game/World/JobManager.h"
#include "game/World/ResourceManager.h"

namespace game {
namespace {

AI* Selected() {
    const WorkerUI* panel = WorkerUI::GetInstance();
    return panel != nullptr ? panel->GetCurrentAI() : nullptr;
}

}  // namespace

void JobsUI::Start() {
    if (backButton != nullptr) {
        mBackClick = backButton->onClick.Subscribe([this] {
            workerpanel::PlayButtonSound();
            Back();
        });
    }
}

void JobsUI::OnEnable() {
    mSubscriptions.clear();
    mSubscriptions.push_back(ItemsManager::OnItemsUpdate.Subscribe([this] { UpdateJobButtons(); }));
    mSubscriptions.push_back(ResourceManager::OnUpdateResource.Subscribe([this] { UpdateJobButtons(); }));
    mSubscriptions.push_back(HudUI::OnBack.Subscribe([this] { Back(); }));
    UpdateJobButtons();
}

void JobsUI::OnDestroy() {
    mSubscriptions.clear();
    for (engine::TweenHandle& growth : mGrowth) {
        if (growth.IsValid()) engine::TweenManager::Get().Kill(growth);
    }
    if (mInstance == this) mInstance = nullptr;
}

float JobsUI::EntryScale(const engine::GameObject& entry) { return entry.transform().localScale.x; }

void JobsUI::SetEntryScale(Job job, float scale) {
    engine::GameObject* entry = At(JobButtons, job);
    if (entry == nullptr) return;
    entry->transform().localScale.x = scale;
    // The card fades in at its full width: a width that grew would move the
    // row under the player's finger (and a row laid out while the card was
    // thin kept it thin), while the card must be pressable at once.
    const float shown = originialButtonScale > 0.0f ? scale / originialButtonScale : 1.0f;
    if (auto* element = entry->GetComponent<engine::LayoutElement>(); element != nullptr && At(mFullWidth, job) > 0.0f) {
        element->preferredWidth = At(mFullWidth, job);
    }
    if (auto* group = entry->GetComponent<engine::UIGroup>()) group->alpha = shown;
}

void JobsUI::GrowIn(Job job) {
    engine::TweenHandle& growth = At(mGrowth, job);
    if (growth.IsValid()) engine::TweenManager::Get().Kill(growth);
    SetEntryScale(job, 0.0f);
    growth = engine::TweenManager::Get()
                 .Float(0.0f, originialButtonScale, kGrowSeconds, [this, job](float scale) { SetEntryScale(job, scale); })
                 .SetEase(engine::Ease::InQuart)
                 .SetOwner(LifetimeToken())
                 .OnComplete([this, job] { At(mGrowth, job) = {}; })
                 .handle();
}

void JobsUI::UpdateJobButtons() {
    const AI* worker = Selected();
    const JobManager* jobs = JobManager::GetInstance();
    if (worker == nullptr || jobs == nullptr) return;
    // The full size of an entry is read before the first grow-in changes it
    // (the first update runs as the choice first shows, before its first frame).
    if (!mSizesRead) {
        for (Job job : AllMembers<Job>()) {
            const engine::GameObject* entry = At(JobButtons, job);
            if (entry == nullptr) continue;
            originialButtonScale = EntryScale(*entry);
            const auto* element = entry->GetComponent<engine::LayoutElement>();
            At(mFullWidth, job) = element != nullptr ? element->preferredWidth : -1.0f;
        }
        mSizesRead = true;
    }
    for (Job job : AllMembers<Job>()) {
        engine::GameObject* entry = At(JobButtons, job);
        if (entry == nullptr) continue;
        if (!jobs->CanAssignJob(worker->myType, job)) {
            entry->SetActive(false);
            continue;
        }
        if (!entry->activeSelf()) {
            entry->SetActive(true);
            GrowIn(job);
        }
        // A shown entry keeps its place; only what it says follows the stock.
        if (auto* button = entry->GetComponent<AssignWorkerButton>()) button->Refresh();
    }
}

void JobsUI::Back() {
    WorkerUI* panel = WorkerUI::GetInstance();
    AI* worker = Selected();
    if (panel == nullptr) return;
    if (worker == nullptr || worker->myType == Job::Wanderer) {
        panel->ShowWorkersList(Job::Wanderer);
    } else {
        panel->ShowWorkerMenu(worker);
    }
}

}  // namespace game
