#pragma once
// The build panel. For now it records the construction progress it is asked
// to show; a later change brings the entries and their refresh rules.

#include <vector>

#include "engine/Scene/Component.h"
#include "game/World/Building.h"

namespace game {

class BuildUI : public engine::Component {
public:
    static BuildUI* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    void StartBuilding(Building type, float duration) { constructions.push_back({type, duration}); }

    struct Construction {
        Building building;
        float duration;
    };
    std::vector<Construction> constructions;

private:
    static inline BuildUI* mInstance = nullptr;
};

}  // namespace game
