/*
 * Keeps one menu screen as the receiver of button releases and calls its handlers from Update. Add
 * changes the receiver and starts the deaf period, which a routine ends.
 */
#include "game/UI/Menu/MenuInputRouter.h"

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Selectable.h"
#include "game/UI/Menu/MenuScreenInput.h"

namespace game {

void MenuInputRouter::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void MenuInputRouter::Add(MenuScreenInput* newSelection) {
    // Null is accepted: Update then routes nothing, and the focus stays where it was.
    currentSelected = newSelection;
    engine::EventSystem* events = engine::EventSystem::current();
    if (newSelection != nullptr && newSelection->defaultSelected && events != nullptr) {
        if (engine::Selectable* first = newSelection->defaultSelected()) events->SetSelected(first);
    }
    ignoreInput = true;
    // The latest change decides when listening starts again.
    StopRoutine(mBlock);
    // Add at 0 s and again at 0.3 s means listening resumes at 0.8 s, not 0.5 s.
    mBlock = StartRoutine(ListenAgainLater());
}

engine::Routine MenuInputRouter::ListenAgainLater() {
    co_await engine::WaitForSecondsRealtime{kIgnoreSeconds};
    ignoreInput = false;
}

void MenuInputRouter::Update() {
    if (ignoreInput || currentSelected == nullptr) return;
    // A handler that calls Add sets ignoreInput, so the checks below drop the other buttons for
    // this frame.
    if (engine::Input::GetButtonUp("Submit")) {
        engine::Log::Debug("menu: gamepad A");
        currentSelected->OnA();
    }
    // A screen may have replaced itself (and the current one) on A.
    if (ignoreInput || currentSelected == nullptr) return;
    if (engine::Input::GetButtonUp("Options")) {
        engine::Log::Debug("menu: gamepad Y");
        currentSelected->OnY();
    }
    if (ignoreInput || currentSelected == nullptr) return;
    if (engine::Input::GetButtonUp("Cancel")) {
        engine::Log::Debug("menu: gamepad B");
        currentSelected->OnB();
    }
}

}  // namespace game
