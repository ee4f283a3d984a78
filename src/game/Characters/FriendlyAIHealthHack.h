#pragma once
// A development switch in the scene: while one exists with the switch on,
// villagers ignore every hit. Monsters and the player character are not
// affected.

#include "engine/Scene/Component.h"

namespace game {

class FriendlyAIHealthHack : public engine::Component {
public:
    static FriendlyAIHealthHack* GetInstance() { return mInstance; }

    bool healthHackActiavted = false;  // scene setting

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

private:
    static inline FriendlyAIHealthHack* mInstance = nullptr;
};

}  // namespace game
