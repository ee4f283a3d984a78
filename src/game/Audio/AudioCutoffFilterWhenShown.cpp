/*
 * Forwards the enabling and disabling of its object to the soundtrack's cutoff filter, and does
 * nothing when no WorldMusic exists.
 */
#include "game/Audio/AudioCutoffFilterWhenShown.h"

#include "game/Audio/WorldMusic.h"

namespace game {

void AudioCutoffFilterWhenShown::OnEnable() {
    if (WorldMusic* music = WorldMusic::GetInstance()) music->CutoffOn();
}

void AudioCutoffFilterWhenShown::OnDisable() {
    if (WorldMusic* music = WorldMusic::GetInstance()) music->CutoffOff();
}

}  // namespace game
