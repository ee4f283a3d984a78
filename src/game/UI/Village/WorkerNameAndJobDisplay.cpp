#include "game/UI/Village/WorkerNameAndJobDisplay.h"

#include "game/Characters/AI.h"
#include "game/UI/Village/WorkerPanelText.h"
#include "game/UI/Village/WorkerUI.h"

namespace game {

void WorkerNameAndJobDisplay::OnEnable() {
    const WorkerUI* panel = WorkerUI::GetInstance();
    const AI* worker = panel != nullptr ? panel->GetCurrentAI() : nullptr;
    if (worker == nullptr) return;
    workerpanel::SetLabel(output, worker->mName + ", " + workerpanel::TraitName(worker->characterTrait) + " " +
                                      workerpanel::JobName(worker->myType));
}

}  // namespace game
