#pragma once
// The village's heads-up display and its bottom menu. For now it records
// which bottom-menu state it is asked to show; a later change brings the
// frame, the tabs and their panels.

#include <vector>

#include "engine/Scene/Component.h"
#include "game/UI/Village/BottomUIState.h"

namespace game {

class HudUI : public engine::Component {
public:
    static HudUI* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    void ChangeBottomUIState(BottomUIState state) { statesShown.push_back(state); }

    std::vector<BottomUIState> statesShown;  // every state asked for, in order

private:
    static inline HudUI* mInstance = nullptr;
};

}  // namespace game
