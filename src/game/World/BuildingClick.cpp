#include "game/World/BuildingClick.h"

#include "engine/Core/Log.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Scene/GameObject.h"

namespace game {

void BuildingClick::StartUsingBuilding() {
    ++numberOfWorkersUsingThisBuilding;
    if (indicator != nullptr) indicator->Play();
}

void BuildingClick::StopUsingBuilding() {
    // Every stop answers one start. A stray one must not drive the count
    // below zero: the indicator would then keep playing after the next user
    // has left.
    if (numberOfWorkersUsingThisBuilding <= 0) {
        engine::Log::Warning("'", gameObject().name(), "' is left by an actor that never went in");
        return;
    }
    --numberOfWorkersUsingThisBuilding;
    if (numberOfWorkersUsingThisBuilding == 0 && indicator != nullptr) indicator->Stop();
}

}  // namespace game
