/*
 * Picks the menu's soundtrack value from inclusive ranges of the carried one; values in the gaps,
 * such as 120 or 233, give 5, and without a WorldMusic nothing is set.
 */
#include "game/Audio/MainMenuMusic.h"

#include "game/Audio/WorldMusic.h"

namespace game {

float MainMenuMusic::ValueOnEntering(float v) {
    if (v >= 5.0f && v <= 115.0f) return 175.0f;
    if (v >= 130.0f && v <= 170.0f) return 196.0f;
    if (v >= 180.0f && v <= 210.0f) return 213.0f;
    if (v >= 220.0f && v <= 230.0f) return 253.0f;
    if (v >= 236.0f && v <= 245.0f) return 257.0f;
    return 5.0f;
}

void MainMenuMusic::Start() {
    if (WorldMusic* music = WorldMusic::GetInstance()) music->SetTransitionValue(ValueOnEntering(music->transitionValueUpdate));
}

}  // namespace game
