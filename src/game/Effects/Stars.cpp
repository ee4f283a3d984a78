/*
 * Day phase events start one routine for each entry of maxParticles, which steps that entry up or
 * down over time, and Share turns the first entry into a fraction. The subscription lasts from
 * enable to disable.
 */
#include "game/Effects/Stars.h"

#include <algorithm>

#include "game/World/DayNightController.h"

namespace game {

void Stars::OnEnable() {
    mPhase = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
    // A sky made by night (a game continued after dusk) starts with its stars.
    const DayNightController* clock = DayNightController::GetInstance();
    if (clock != nullptr) {
        const DayPhase now = clock->GetCurrentDayPhase();
        // The event tells only of changes, so a phase already under way has to be read from the
        // clock.
        if (now == DayPhase::Dusk || now == DayPhase::Night) std::fill(maxParticles.begin(), maxParticles.end(), kFullCount);
    }
}

void Stars::OnDisable() { mPhase.Reset(); }

void Stars::OnDayPhaseChange(DayPhase phase) {
    for (std::size_t field = 0; field < maxParticles.size(); ++field) {
        if (phase == DayPhase::Dusk) StartRoutine(FadeIn(field));
        if (phase == DayPhase::Dawn) StartRoutine(FadeOut(field));
    }
}

float Stars::Share() const {
    if (maxParticles.empty()) return 0.0f;
    return std::clamp(static_cast<float>(maxParticles.front()) / static_cast<float>(kFullCount), 0.0f, 1.0f);
}

// The index is used again after each wait, so maxParticles must not shrink while a fade runs.
engine::Routine Stars::FadeIn(std::size_t field) {
    // The loop writes 0, 40 and so on up to 960; the full count follows after the last wait.
    for (int count = 0; count < kFullCount; count += 40) {
        maxParticles[field] = count;
        co_await engine::WaitForSeconds{0.01f};
    }
    maxParticles[field] = kFullCount;
}

engine::Routine Stars::FadeOut(std::size_t field) {
    for (int count = kFullCount; count > 0; count -= 40) {
        maxParticles[field] = count;
        co_await engine::WaitForSeconds{0.01f};
    }
    maxParticles[field] = 0;
}

}  // namespace game
