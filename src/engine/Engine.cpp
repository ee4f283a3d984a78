/*
 * Builds the engine's systems, publishes the newest engine through a static pointer and drives its
 * systems through each frame in a fixed order.
 */
#include "engine/Engine.h"

#include <cstdlib>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"

namespace engine {

Engine::Engine()
    : mRoutines(std::make_unique<RoutineScheduler>()),
      mTweens(std::make_unique<TweenManager>()),
      mTriggers(std::make_unique<TriggerSystem>()),
      mScenes(std::make_unique<SceneManager>()) {
    if (sCurrent != nullptr) Log::Warning("a second engine was created; it replaces the first");
    sCurrent = this;
    Time::Reset();
    Input::Reset();
}

Engine::~Engine() {
    // The scenes go while sCurrent is still set, so code run by their teardown can still call
    // Engine::Get().
    mScenes.reset();
    // An engine that a newer one has replaced leaves the newer one's pointer alone.
    if (sCurrent == this) sCurrent = nullptr;
}

Engine& Engine::Get() {
    if (sCurrent == nullptr) {
        Log::Error("Engine::Get() with no engine running");
        std::abort();
    }
    return *sCurrent;
}

void Engine::Frame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    // This copy keeps Start, Update and LateUpdate on the same scenes even if a callback changes
    // the loaded list; the flush below reads the list afresh.
    const std::vector<Scene*> scenes = mScenes->loaded();
    for (Scene* scene : scenes) scene->RunStarts();
    for (Scene* scene : scenes) scene->RunUpdates();
    mRoutines->ResumeDue();
    mTweens->Tick(Time::deltaTime(), Time::unscaledDeltaTime());
    mTriggers->Step();
    for (Scene* scene : scenes) scene->RunLateUpdates();
    for (Scene* scene : mScenes->loaded()) scene->FlushDestroyed();
    mScenes->EndOfFrame();
    Input::EndFrame();
}

}  // namespace engine
