/*
 * Guards a screen's button callbacks behind one test, Answers, and ties the screen to the input
 * stack: it may add itself on Start and is forgotten on destruction.
 */
#include "game/Input/ControllerButtonInput.h"

#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UIGroup.h"
#include "game/Input/InputStack.h"

namespace game {

bool ControllerButtonInput::Answers() const {
    if (canvas == nullptr) return gameObject().activeInHierarchy();
    return canvas->interactable && engine::UIGroup::AllowsInteraction(canvas->gameObject()) &&
           canvas->gameObject().activeInHierarchy();
}

void ControllerButtonInput::Invoke(const std::function<void()>& callback) {
    // Calling an empty std::function throws, so a button without a callback is dropped here.
    if (Answers() && callback) callback();
}

// Makes the same two checks as Invoke, but separately, so that the log tells which of them stopped
// the button.
void ControllerButtonInput::OnStart() {
    engine::Log::Debug("input: start pressed on ", gameObject().name());
    if (!Answers()) {
        engine::Log::Debug("input: ", gameObject().name(), " is not interactable");
        return;
    }
    if (!startEvent) {
        engine::Log::Debug("input: ", gameObject().name(), " has nothing for start");
        return;
    }
    engine::Log::Debug("input: start on ", gameObject().name());
    startEvent();
}

bool ControllerButtonInput::SelectDefault() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr || !defaultSelected) return false;
    // The control is asked for anew on each call, so the answer may change while the screen lives.
    // If it is null or hidden, the present focus is left alone.
    engine::Selectable* first = defaultSelected();
    if (first == nullptr || !first->gameObject().activeInHierarchy()) return false;
    events->SetSelected(first);
    return true;
}

void ControllerButtonInput::Start() {
    if (!takeOnStart) return;
    if (InputStack* stack = InputStack::GetInstance()) stack->Add(this);
}

void ControllerButtonInput::OnDestroy() {
    // The stack was handed a plain pointer to this component, which must not stay there after
    // destruction.
    if (InputStack* stack = InputStack::GetInstance()) stack->Forget(*this);
}

}  // namespace game
