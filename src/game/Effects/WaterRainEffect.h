#pragma once
// Roughens the water while a shower lasts: the mirror's distortion eases
// from its calm value to the rough one when the weather starts and back
// when it stops, a little more of the way each frame.

#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"

namespace game {

class WaterMirror;

class WaterRainEffect : public engine::Component {
public:
    float noRainDistortion = 0.02f;
    float rainDistortion = 0.12f;
    float currentDistortion = 0.02f;  // the target
    WaterMirror* water = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void increaseSpeed() { currentDistortion = rainDistortion; }
    void decreaseSpeed() { currentDistortion = noRainDistortion; }

private:
    engine::Subscription mStart;
    engine::Subscription mStop;
};

}  // namespace game
