/*
 * Compares the player's health with a share of its maximum on each update and drives a red image
 * and a sound from the result. The sound plays only on the step into the low state, which also
 * restarts the beat; the image's opacity follows that beat until the health is no longer low.
 */
#include "game/UI/Village/LowHealthWarning.h"

#include <cmath>

#include "engine/Audio/AudioSystem.h"
#include "engine/Core/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/UIImage.h"
#include "game/Characters/PlayerStateManager.h"

namespace game {

bool LowHealthWarning::IsLow(int health, int maxHealth, float share) {
    // Zero health is not low. With a share of 0.3 and a maximum of 10, 3 is low and 4 is not.
    return maxHealth > 0 && health > 0 && static_cast<float>(health) <= share * static_cast<float>(maxHealth);
}

void LowHealthWarning::Update() {
    if (mPlayer == nullptr) {
        const auto players = scene().FindObjectsOfType<PlayerStateManager>(true);
        if (players.empty()) return;
        mPlayer = players.front();
    }
    const bool low = mPlayer->IsAlive() && IsLow(mPlayer->GetHealth(), mPlayer->GetMaxHealth(), share);
    if (low && !mWarning) {
        ++mCues;
        mBeat = 0.0f;
        if (!sound.empty()) engine::AudioSystem::Get().PlayOneShot(sound, mPlayer->transform().position());
    }
    mWarning = low;
    if (pulse == nullptr) return;
    if (!low) {
        pulse->color.a = 0.0f;
        return;
    }
    // A beat: a quick rise and a slow fall, then a rest.
    mBeat = std::fmod(mBeat + engine::Time::deltaTime(), beatSeconds);
    const float phase = mBeat / beatSeconds;
    // With beats of 1.1 s, the opacity rises for 0.165 s, falls for about 0.6 s and stays at zero
    // for the remaining 0.33 s.
    const float beat = phase < 0.15f ? phase / 0.15f : std::max(0.0f, 1.0f - (phase - 0.15f) / 0.55f);
    pulse->color.a = peakAlpha * beat;
}

}  // namespace game
