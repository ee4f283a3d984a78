/*
 * Runs the looping ambience event and sends it four layer levels each frame. Phase changes do not
 * touch the levels: they set isDay, at once or through a delayed routine, and StepLevels then
 * moves the day and night levels a little per frame in the direction isDay gives. Rain and snow
 * levels are set from outside and limit the rising level.
 */
#include "game/Audio/DayNightAudio.h"

#include <algorithm>
#include <optional>

#include "engine/Audio/AudioSystem.h"
#include "engine/Routines/RoutineScheduler.h"
#include "game/Audio/AudioSceneValues.h"
#include "game/World/DayNightController.h"

namespace game {
namespace {

// The step is per frame, not per second, so the length of a crossfade depends on the frame rate:
// from 0 to 1 takes about 1000 frames.
constexpr float kStep = 0.001f;

// An eighth of the day, or nothing when there is no clock to time it by.
std::optional<float> EighthOfDay() {
    const DayNightController* clock = DayNightController::Find("DayNightAudio");
    if (clock == nullptr) return std::nullopt;
    // With a dayCycleLength of 240 this gives 240 * 0.25 * 0.5 = 30 seconds.
    return clock->dayCycleLength * 0.25f * 0.5f;
}

}  // namespace

void DayNightAudio::OnEnable() {
    mPhaseSubscription = DayNightController::OnDayPhaseChange.Subscribe([this](DayPhase phase) { OnDayPhaseChange(phase); });
}

void DayNightAudio::OnDisable() { mPhaseSubscription = {}; }

void DayNightAudio::Start() {
    if (ambience.empty()) ambience = AudioSceneValues::Get().ambience;
    ambienceEvent = engine::AudioSystem::Get().CreateInstance(ambience);
    ambienceEvent.Start();
}

void DayNightAudio::OnDestroy() {
    mPhaseSubscription = {};
    ambienceEvent.Stop();
    ambienceEvent.Release();
    if (mInstance == this) mInstance = nullptr;
}

void DayNightAudio::OnDayPhaseChange(DayPhase newPhase) {
    switch (newPhase) {
        case DayPhase::Night:
            if (const auto eighth = EighthOfDay()) StartRoutine(SetIsDayAfter(true, *eighth));
            break;
        // Dawn and Dusk set the flag without a wait, so it also settles here when no clock could
        // supply a delay.
        case DayPhase::Dawn: isDay = true; break;
        case DayPhase::Day:
            if (const auto eighth = EighthOfDay()) StartRoutine(SetIsDayAfter(false, *eighth));
            break;
        case DayPhase::Dusk: isDay = false; break;
    }
}

engine::Routine DayNightAudio::SetIsDayAfter(bool day, float delay) {
    co_await engine::WaitForSeconds{delay};
    isDay = day;
}

void DayNightAudio::StepLevels() {
    // The rising level moves towards its target; the other one fades out.
    float& rising = isDay ? dayValue : nightValue;
    float& falling = isDay ? nightValue : dayValue;
    if (falling > 0.0f) falling -= kStep;
    if (rainValue <= 0.0f && snowValue <= 0.0f) {
        if (rising < 1.0f) rising += kStep;
    } else {
        // The heavier of the two weathers counts, not their sum: rain 0.3 with snow 0.1 gives a
        // target of 0.7. A level at or above the target steps down, so it hovers around the target
        // instead of resting on it.
        const float target = 1.0f - std::max(rainValue, snowValue);
        rising += rising < target ? kStep : -kStep;
    }
}

void DayNightAudio::Update() {
    StepLevels();
    ambienceEvent.SetParameter("Day", dayValue);
    ambienceEvent.SetParameter("Night", nightValue);
    ambienceEvent.SetParameter("Rain", rainValue);
    ambienceEvent.SetParameter("Snowstrom", snowValue);
}

}  // namespace game
