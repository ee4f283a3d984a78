#include "game/UI/Village/WorkerNameAndJobDisplay.h"

#include "game/Characters/AI.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/WorkerUI.h"

namespace game {

void WorkerNameAndJobDisplay::OnEnable() {
    const WorkerUI* panel = WorkerUI::GetInstance();
    const AI* worker = panel != nullptr ? panel->GetCurrentAI() : nullptr;
    if (worker == nullptr) return;
    if (output == nullptr) return;
    // The whole line is prepared once, from the stored texts: parts fixed for
    // display one by one would read in the wrong order in Persian.
    ComposedText::Show(*output, worker->mName + ", " + ComposedText::TraitName(worker->characterTrait) + " " +
                                    ComposedText::JobName(worker->myType));
}

}  // namespace game
