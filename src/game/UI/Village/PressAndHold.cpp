/*
 * Turns pointer and disable events into one onPress and one onRelease per hold, with mHeld as the
 * state between them.
 */
#include "game/UI/Village/PressAndHold.h"

namespace game {

void PressAndHold::OnPointerDown(const engine::PointerEventData& event) {
    engine::Selectable::OnPointerDown(event);
    if (mHeld) return;
    mHeld = true;
    onPress.Raise();
}

void PressAndHold::OnPointerUp(const engine::PointerEventData& event) {
    engine::Selectable::OnPointerUp(event);
    Release();
}

void PressAndHold::OnPointerCancel() {
    engine::Selectable::OnPointerCancel();
    Release();
}

void PressAndHold::OnDisable() {
    engine::Selectable::OnDisable();
    Release();
}

void PressAndHold::Release() {
    // A release with no hold before it, such as OnDisable while idle, raises nothing.
    if (!mHeld) return;
    mHeld = false;
    onRelease.Raise();
}

}  // namespace game
