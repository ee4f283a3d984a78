#pragma once
// The village's ambience: one looping event whose four layers are steered
// by the parameters "Day", "Night", "Rain" and "Snowstrom". The day and
// night levels creep by 0.001 a frame towards the phase (an eighth of a day
// after Day begins the night layer takes over; an eighth after Night the
// day layer returns), and weather holds the growing level below one minus
// the rain or snow level, so a shower drowns the birds and crickets.

#include <string>

#include "engine/Audio/EventInstance.h"
#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "game/Core/DayPhase.h"

namespace game {

class DayNightAudio : public engine::Component {
public:
    static DayNightAudio* GetInstance() { return mInstance; }

    std::string ambience;  // scene value: the ambience's event path

    engine::EventInstance ambienceEvent;
    float dayValue = 0.5f;
    float nightValue = 0.0f;
    float rainValue = 0.0f;
    float snowValue = 0.0f;
    bool isDay = true;

    void Awake() override { mInstance = this; }
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnDayPhaseChange(DayPhase newPhase);
    void SetRainVolumeNormalized(float normalizedValue) { rainValue = normalizedValue; }
    void SetSnowVolumeNormalized(float normalizedValue) { snowValue = normalizedValue; }

    // One frame's step of the two levels, without the event (the rule itself).
    void StepLevels();

private:
    engine::Routine SetIsDayAfter(bool day, float delay);

    static inline DayNightAudio* mInstance = nullptr;
    engine::Subscription mPhaseSubscription;
};

}  // namespace game
