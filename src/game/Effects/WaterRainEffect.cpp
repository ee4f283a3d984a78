/*
 * Rain events only switch the target distortion; Update then moves the linked water towards it.
 */
#include "game/Effects/WaterRainEffect.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "game/Core/RainAnnouncements.h"
#include "game/Effects/WaterMirror.h"

namespace game {

void WaterRainEffect::Awake() { currentDistortion = noRainDistortion; }

void WaterRainEffect::OnEnable() {
    mStart = RainAnnouncements::OnRainStart.Subscribe([this] { increaseSpeed(); });
    mStop = RainAnnouncements::OnRainStop.Subscribe([this] { decreaseSpeed(); });
    // A water made during a shower starts rough.
    if (RainAnnouncements::GetIsRaining()) increaseSpeed();
}

void WaterRainEffect::OnDisable() {
    mStart.Reset();
    mStop.Reset();
}

void WaterRainEffect::Update() {
    if (water == nullptr) return;
    // Capping the step at 1 makes a long frame land on the target instead of overshooting. A frame
    // of 0.02 s covers 2% of the remaining gap.
    const float t = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    water->distortion += (currentDistortion - water->distortion) * t;
}

}  // namespace game
