#pragma once
// The visiting strangers' manager. For now there is never a stranger: the
// operations that the game controller calls answer none and record the
// calls; a later change brings the visits.

#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class NPCManager : public engine::Component {
public:
    static NPCManager* GetInstance() { return mInstance; }

    void Awake() override { mInstance = this; }
    void OnDestroy() override {
        if (mInstance == this) mInstance = nullptr;
    }

    // The stranger's object; none while nobody visits.
    engine::GameObject* GetNPC() const { return nullptr; }
    void ShowDialogue() { ++dialoguesShown; }
    void GiveFood() { ++foodGiven; }

    int dialoguesShown = 0;
    int foodGiven = 0;

private:
    static inline NPCManager* mInstance = nullptr;
};

}  // namespace game
