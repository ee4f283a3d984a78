#include "game/World/LoadLevelAfterDelay.h"

#include "engine/Core/Time.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Scene/GameObject.h"

namespace game {

void LoadLevelAfterDelay::Start() {
    skipVanishTimer = 0.0f;
    StartRoutine(LoadWhenDue());
}

engine::Routine LoadLevelAfterDelay::LoadWhenDue() {
    // The first step only begins the count; from the next frame on each step
    // adds its frame time, so even a zero wait loads one frame after the start.
    co_await engine::NextFrame{};
    while (true) {
        currentTime += engine::Time::deltaTime();
        if (currentTime >= waitTime || skipCutScene) {
            engine::Engine::Get().scenes().LoadScene(levelName);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void LoadLevelAfterDelay::Update() {
    if (initialDelayBeforeSkip > 0.0f) {
        initialDelayBeforeSkip -= engine::Time::deltaTime();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) skipVanishTimer = skipVanishTime;
    if (skipVanishTimer > 0.0f) {
        if (skippableUI != nullptr) skippableUI->SetActive(true);
        skipVanishTimer -= engine::Time::deltaTime();
    } else if (skippableUI != nullptr) {
        skippableUI->SetActive(false);
    }
}

}  // namespace game
