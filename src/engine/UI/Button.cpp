/*
 * Pointer clicks and Submit share one path, which raises onClick only while the control is
 * interactable.
 */
#include "engine/UI/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::OnSubmit() { Press(); }

void Button::Press() {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
