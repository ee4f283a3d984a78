#include "game/UI/Village/WorkerTypeButton.h"

#include <string>

#include "engine/UI/Button.h"
#include "game/UI/Village/WorkerUI.h"

namespace game {

// The fields are filled after the component is made, so the button is bound
// on its first frame rather than when created.
void WorkerTypeButton::Start() {
    mHighlight.Bind(myButton, selection);
    if (myButton != nullptr) mClick = myButton->onClick.Subscribe([this] { OnClick(); });
}

void WorkerTypeButton::Set(Job job) {
    assignedJob = job;
    workerpanel::SetLabel(title, workerpanel::JobName(job));
}

void WorkerTypeButton::SetNumber(int workers) {
    workerpanel::SetLabel(number, "( " + std::to_string(workers) + " )");
}

void WorkerTypeButton::OnClick() {
    workerpanel::PlayButtonSound();
    if (WorkerUI* panel = WorkerUI::GetInstance()) panel->ShowWorkersList(assignedJob);
}

}  // namespace game
