/*
 * Keeps the on/off flag and the checkmark's visibility together by changing both in
 * SetIsOnWithoutNotify; clicks and Submit come in through SetIsOn.
 */
#include "engine/UI/Toggle.h"

#include "engine/Scene/GameObject.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    // Setting the current state again raises no event.
    if (on == mIsOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(mIsOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    mIsOn = on;
    ShowCheckmark();
}

void Toggle::Start() { ShowCheckmark(); }

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!mIsOn);
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!mIsOn);
}

void Toggle::ShowCheckmark() {
    if (checkmark != nullptr) checkmark->SetActive(mIsOn);
}

}  // namespace engine
