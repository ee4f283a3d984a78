#include "game/Effects/Rotator.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Transform.h"
#include "game/Core/RainAnnouncements.h"

namespace game {

void Rotator::OnEnable() {
    mStart = RainAnnouncements::OnRainStart.Subscribe([this] { speed += rainAdditionalSpeed; });
    mStop = RainAnnouncements::OnRainStop.Subscribe([this] { speed -= rainAdditionalSpeed; });
}

void Rotator::OnDisable() {
    mStart.Reset();
    mStop.Reset();
}

// Made during a shower: the stop to come takes the extra speed back.
void Rotator::Start() {
    if (RainAnnouncements::GetIsRaining()) speed += rainAdditionalSpeed;
}

void Rotator::Update() {
    transform().localRotation += engine::Time::deltaTime() * speed * direction;
    // Kept in one turn, so that the angle never loses its precision.
    if (transform().localRotation > 360.0f) transform().localRotation -= 360.0f;
    if (transform().localRotation < -360.0f) transform().localRotation += 360.0f;
}

}  // namespace game
