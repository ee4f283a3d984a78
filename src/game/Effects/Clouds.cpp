#include "game/Effects/Clouds.h"

#include "engine/Core/Time.h"
#include "game/Core/RainAnnouncements.h"

namespace game {

void Clouds::OnEnable() {
    mStart = RainAnnouncements::OnRainStart.Subscribe([this] { increaseSpeed(); });
    mStop = RainAnnouncements::OnRainStop.Subscribe([this] { decreaseSpeed(); });
}

void Clouds::OnDisable() {
    mStart.Reset();
    mStop.Reset();
}

void Clouds::Start() {
    init();
    // A sky made during a shower hurries from the first frame: the stop to
    // come will take the hurry back.
    if (RainAnnouncements::GetIsRaining()) increaseSpeed();
}

void Clouds::init() { speed = mRandom.Range(minSpeed, maxSpeed); }

void Clouds::Update() {
    x += speed * engine::Time::deltaTime();
    if (x < maxX) return;
    x = minX;
    y = mRandom.Range(minY, maxY);
    init();
    if (RainAnnouncements::GetIsRaining()) increaseSpeed();
}

}  // namespace game
