/*
 * Passes a press on to the task panel and works out the running task's progress from game time.
 */
#include "game/UI/Village/TaskButton.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/UI/Button.h"
#include "game/UI/Village/GameUI.h"
#include "game/UI/Village/TasksUI.h"

namespace game {

void TaskButton::OnClick() {
    if (GameUI* ui = GameUI::GetInstance()) ui->PlayMenuButtonSound();
    // Greyed before the panel hears of the press, so whatever the panel then sets on this button
    // stands.
    if (myButton != nullptr) myButton->SetInteractable(false);
    if (TasksUI* panel = TasksUI::GetInstance()) panel->OnTaskButtonClicked(assignedTask);
}

float TaskButton::Progress() const {
    if (!isActivated || mDuration <= 0.0f) return 0.0f;
    const float elapsed = static_cast<float>(engine::Time::time()) - mStartTime;
    // A finished run reads 0, not 1.
    return elapsed < mDuration ? std::max(0.0f, elapsed / mDuration) : 0.0f;
}

}  // namespace game
