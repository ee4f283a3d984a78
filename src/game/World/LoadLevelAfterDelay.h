#pragma once
// Moves a cutscene on to the next scene after waitTime seconds, or earlier
// when the player skips. A tap (after an initial grace period) shows the skip
// control for a few seconds; the control calls SkipCutscene.

#include <string>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class LoadLevelAfterDelay : public engine::Component {
public:
    // Scene values.
    float waitTime = 0.0f;
    std::string levelName;
    engine::GameObject* skippableUI = nullptr;
    float skipVanishTime = 0.0f;
    float initialDelayBeforeSkip = 0.0f;

    void Start() override;
    void Update() override;
    void SkipCutscene() { skipCutScene = true; }

    float currentTime = 0.0f;
    bool skipCutScene = false;
    float skipVanishTimer = 0.0f;

private:
    engine::Routine LoadWhenDue();
};

}  // namespace game
