#pragma once
// The soundtrack, steered by the day phase, buildings and discoveries. For now
// it records what it is told; a later change drives the music.

#include <vector>

#include "engine/Scene/Component.h"
#include "game/Core/Building.h"
#include "game/Core/DayPhase.h"
#include "game/Core/Item.h"

namespace game {

class WorldMusic : public engine::Component {
public:
    static WorldMusic* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    void OnDayPhaseChange(DayPhase newPhase) { phases.push_back(newPhase); }
    void OnBuildingComplete(Building building) { buildings.push_back(building); }
    void OnItemDiscovered(Item item) { items.push_back(item); }
    void DramaticMusic() { ++dramaticCues; }
    void MoreDramticMusic() { ++moreDramaticCues; }
    void BattleDefeat() { ++defeats; }
    // Jumps the soundtrack's transition parameter to value (a running fade stops).
    void SetTransitionValue(float value) { transitionValues.push_back(value); }

    std::vector<DayPhase> phases;
    std::vector<Building> buildings;
    std::vector<Item> items;
    int dramaticCues = 0;
    int moreDramaticCues = 0;
    int defeats = 0;
    std::vector<float> transitionValues;  // every value set, in order

private:
    static inline WorldMusic* mInstance = nullptr;
};

}  // namespace game
