#pragma once
// The construction data of every building and the rules for starting and
// completing one. Which buildings stand is kept in the current save slot
// (isBuilt); each building's place in the village is its BuildingClick. The
// player character's construction action pays with PrepareBuilding, runs the
// build timer with StartBuilding and finishes with BuildComplete.

#include "engine/Core/Event.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "game/Core/Buildings.h"

namespace game {

class BuildingClick;

class BuildingsManager : public engine::Component {
public:
    static BuildingsManager* GetInstance() { return mInstance; }

    PerMember<Building, Buildings> BuildingsData{};  // scene data (data/buildings.json)

    static inline engine::Event<> OnBuildingComplete;

    void Awake() override { mInstance = this; }
    void OnDestroy() override;

    bool IsConstructionUnlocked(Building type) const;
    bool HaveEnoughResourcesToBuild(Building type) const;
    // Pays the three cost pairs in order; false at the first one paid short
    // (what was taken stays taken).
    bool PrepareBuilding(Building type, engine::Vector3 tr);
    void StartBuilding(Building type, float duration);
    void BuildComplete(Building type);
    BuildingClick* GetBuilding(Building type) const;

private:
    static inline BuildingsManager* mInstance = nullptr;
};

}  // namespace game
