/*
 * Each pulse tweens the scale and starts its successor on completion, so one call from Start keeps
 * the chain going. The weather events touch only the range that the next pulse draws from.
 */
#include "game/Effects/Fire.h"

#include "engine/Scene/Transform.h"
#include "engine/Tween/TweenManager.h"
#include "game/Core/RainAnnouncements.h"

namespace game {

float Fire::scale() const { return transform().localScale.x; }

void Fire::OnEnable() {
    mStart = RainAnnouncements::OnRainStart.Subscribe([this] { FollowWeather(true); });
    mStop = RainAnnouncements::OnRainStop.Subscribe([this] { FollowWeather(false); });
}

void Fire::OnDisable() {
    mStart.Reset();
    mStop.Reset();
}

void Fire::Start() {
    // The events report only changes, so the weather already in force is read here, before the
    // first pulse draws its target.
    FollowWeather(RainAnnouncements::GetIsRaining());
    Pulse();
}

void Fire::FollowWeather(bool raining) {
    minScale = raining ? rainMinScale : noRainMinScale;
    maxScale = raining ? rainMaxScale : noRainMaxScale;
}

void Fire::Pulse() {
    const float to = mRandom.Range(minScale, maxScale);
    const float seconds = mRandom.Range(0.5f, 1.5f);
    engine::Transform* t = &transform();
    // Starting from the current scale joins each pulse to the last without a jump.
    const float from = t->localScale.x;
    engine::TweenManager::Get()
        .Float(from, to, seconds, [t](float s) { t->localScale = {s, s}; })
        .SetOwner(LifetimeToken())
        .OnComplete([this] { Pulse(); });
}

}  // namespace game
