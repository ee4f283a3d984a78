#pragma once
// The crafting panel. For now it records the crafting timers it is asked to
// run and the items reported done; a later change runs the timers, which then
// call ItemsManager::CraftingComplete.

#include <vector>

#include "engine/Scene/Component.h"
#include "game/World/Item.h"

namespace game {

class ItemUI : public engine::Component {
public:
    static ItemUI* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    void StartCrafting(Item type, float duration) { craftingStarted.push_back({type, duration}); }
    void DoneCrafting(Item type) { craftingDone.push_back(type); }

    struct Timer {
        Item item;
        float duration;
    };
    std::vector<Timer> craftingStarted;
    std::vector<Item> craftingDone;

private:
    static inline ItemUI* mInstance = nullptr;
};

}  // namespace game
