#pragma once
// Trade with the discovered cities. For now it counts the cities it is asked
// to create; a later change draws them and keeps them in the save slot.

#include "engine/Scene/Component.h"

namespace game {

class TradeManager : public engine::Component {
public:
    static TradeManager* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    void GenerateNewCity() { ++citiesGenerated; }

    int citiesGenerated = 0;

private:
    static inline TradeManager* mInstance = nullptr;
};

}  // namespace game
