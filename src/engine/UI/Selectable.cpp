/*
 * Works out a control's state on demand from its own flag, its press flag and the EventSystem's
 * current focus. The focus itself is stored in the EventSystem and not here, so selecting and
 * asking both go through it and do nothing, or answer false, while there is none.
 */
#include "engine/UI/Selectable.h"

#include "engine/Scene/GameObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/UIGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return mInteractable && isActiveAndEnabled() && UIGroup::AllowsInteraction(gameObject());
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::current()) events->SetSelected(this);
}

bool Selectable::isSelected() const {
    const EventSystem* events = EventSystem::current();
    return events != nullptr && events->selected() == this;
}

SelectionState Selectable::state() const {
    // Order decides: a focused control that is also held shows Pressed, and a greyed-out one shows
    // Disabled even with the focus.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (mPressed) return SelectionState::Pressed;
    if (isSelected()) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) { mPressed = true; }

void Selectable::OnPointerUp(const PointerEventData&) { mPressed = false; }

void Selectable::OnDisable() {
    mPressed = false;
    // A hidden control cannot keep the focus or a press.
    if (EventSystem* events = EventSystem::current()) events->Forget(*this);
}

}  // namespace engine
