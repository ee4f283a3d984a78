/*
 * Shows one job as a card that can be chosen: its name, what it takes and whether that is there.
 * The state is read afresh from JobManager each time the card is enabled or Refresh is called, and
 * nothing of it is kept here. A press hands the job on to WorkerUI.
 */
#include "game/UI/Village/AssignWorkerButton.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Theme.h"
#include "engine/UI/UIText.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/WorkerUI.h"
#include "game/World/JobManager.h"

namespace game {

void AssignWorkerButton::Start() {
    mHighlight.Bind(myButton, selection);
    if (myButton != nullptr) mClick = myButton->onClick.Subscribe([this] { OnClick(); });
}

void AssignWorkerButton::OnEnable() {
    mHighlight.Reset();
    Refresh();
}

// JobManager gives the kind of requirement first, and only the getter that matches it is asked. A
// missing manager and a job that takes nothing both give an empty text, which Refresh takes as the
// sign to hide the plate.
std::string AssignWorkerButton::RequirementText(Job job) {
    const JobManager* jobs = JobManager::GetInstance();
    if (jobs == nullptr) return {};
    // Composed of stored texts: Persian reads "Requires <item>" from the right.
    const std::string prefix = ComposedText::Interface(InterfaceElements::Requires) + " ";
    switch (jobs->GetIsItemRequired(job)) {
        case JobRequirement::Item: return prefix + ComposedText::ItemName(jobs->GetRequiredItem(job));
        case JobRequirement::Resource: return prefix + ComposedText::ResourceName(jobs->GetRequiredResource(job));
        case JobRequirement::None: break;
    }
    return {};
}

void AssignWorkerButton::Refresh() {
    const JobManager* jobs = JobManager::GetInstance();
    // Without a manager the job counts as unavailable: the button is off, the title is muted and
    // no requirement is shown.
    const bool available = jobs != nullptr && jobs->HasItemToAssignJob(assignJob);
    if (myButton != nullptr) myButton->SetInteractable(available);
    workerpanel::SetLabel(title, workerpanel::JobName(assignJob));
    const std::string text = RequirementText(assignJob);
    if (requirement != nullptr) {
        // The condition groups as (available or empty), so only a text that exists and is not met
        // goes through Shortfall.
        ComposedText::Show(*requirement, available || text.empty() ? text : ComposedText::Shortfall(text));
    }
    if (requirementPlate != nullptr) requirementPlate->SetActive(!text.empty());
    // The card is greyed by its look and a muted title rather than by fading,
    // so the dark red of a missing requirement keeps its strength.
    if (title != nullptr) title->color = engine::Theme::Get().color(available ? "buttonText" : "textMuted");
}

void AssignWorkerButton::OnClick() {
    workerpanel::PlayButtonSound();
    engine::Log::Debug("job ", EnumName(assignJob), " chosen");
    if (WorkerUI* panel = WorkerUI::GetInstance()) panel->OnAssignJob(assignJob);
}

}  // namespace game
