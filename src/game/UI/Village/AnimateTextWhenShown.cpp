/*
 * Saves the label's text when enabled and types it out with TypeLabel; disabling stops the typing,
 * then restores the text.
 */
#include "game/UI/Village/AnimateTextWhenShown.h"

#include "engine/UI/UIText.h"

namespace game {

void AnimateTextWhenShown::OnEnable() {
    if (output == nullptr) return;
    mWhole = output->text();
    mTyping = TypeLabel(*this, *output, mWhole, clock);
}

void AnimateTextWhenShown::OnDisable() {
    StopRoutine(mTyping);
    if (output != nullptr && !mWhole.empty()) output->SetText(mWhole);
}

}  // namespace game
