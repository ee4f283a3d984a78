#pragma once
// A building's own object in the village: where actors walk to build, work,
// sleep and unload, and how many of them are inside it right now. While at
// least one actor uses the building its indicator (smoke from the chimney,
// sparks from the furnace) plays.
//
// For now construction only records the build timers it is asked to run; the
// animations and the touch area come with the building's look.

#include <vector>

#include "engine/Scene/Component.h"
#include "game/Core/Building.h"
#include "game/Core/RecentRecord.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BuildingClick : public engine::Component {
public:
    // Scene values.
    Building assignedBuilding = Building::Hearthglow;
    engine::ParticleSystem* indicator = nullptr;  // may be absent

    void StartBuilding(float duration) { AppendRecent(buildTimers, duration); }

    // An actor goes in (a sleeper, a smelter) or comes out again.
    void StartUsingBuilding();
    void StopUsingBuilding();
    int GetNumberOfWorkersUsingThisBuilding() const { return numberOfWorkersUsingThisBuilding; }

    std::vector<float> buildTimers;  // the build timers asked for, in order (the latest 128 at least)

private:
    int numberOfWorkersUsingThisBuilding = 0;
};

}  // namespace game
