#pragma once
// The engine runtime: owns the scene manager and the per-frame systems
// (routines, tweens, triggers) and runs one frame at a time:
//
//   time -> Start -> Update -> routines -> tweens -> triggers -> LateUpdate
//        -> destruction of the frame's Destroy() calls -> pending scene load
//        -> the frame's input events are forgotten
//
// Exactly one Engine exists while the game (or a test) runs; the systems it
// owns register themselves as the current ones.

#include <memory>

#include "engine/Physics/TriggerSystem.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scene/SceneManager.h"
#include "engine/Tween/TweenManager.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists() { return sCurrent != nullptr; }

    SceneManager& scenes() { return *mScenes; }
    RoutineScheduler& routines() { return *mRoutines; }
    TweenManager& tweens() { return *mTweens; }
    TriggerSystem& triggers() { return *mTriggers; }

    // Runs one whole frame that lasted unscaledDelta seconds.
    void Frame(float unscaledDelta);

    // Asks the game loop to end after this frame.
    void Quit() { mQuitRequested = true; }
    bool quitRequested() const { return mQuitRequested; }

private:
    static inline Engine* sCurrent = nullptr;
    // Declaration order is destruction order in reverse: scenes go first,
    // while the systems their components talk to still exist.
    std::unique_ptr<RoutineScheduler> mRoutines;
    std::unique_ptr<TweenManager> mTweens;
    std::unique_ptr<TriggerSystem> mTriggers;
    std::unique_ptr<SceneManager> mScenes;
    bool mQuitRequested = false;
};

}  // namespace engine
