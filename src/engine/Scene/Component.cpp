/*
 * Turns changes in a component's flags or its object's state into paired OnEnable and OnDisable
 * calls, and passes its routine requests to the current scheduler. RefreshLive compares the state
 * computed now with mLive, the last one announced, and acts only on a difference.
 */
#include "engine/Scene/Component.h"

#include "engine/Core/Log.h"
#include "engine/Routines/RoutineScheduler.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return mGameObject->transform(); }

Scene& Component::scene() const { return mGameObject->scene(); }

bool Component::isActiveAndEnabled() const {
    return mEnabled && !mDestroyed && mGameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    RefreshLive();
}

void Component::RefreshLive() {
    const bool live = isActiveAndEnabled();
    if (live == mLive) return;
    // Set before the sync and the callback: SyncPhases reads mLive, and a SetEnabled made inside
    // OnEnable must compare against the new state.
    mLive = live;
    mGameObject->scene().SyncPhases(*this);
    if (live) {
        OnEnable();
    } else {
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    if (scheduler == nullptr) {
        Log::Error("StartRoutine on '", mGameObject->name(), "': no engine is running");
        return {};
    }
    // Looks at the object and not at mEnabled, so a disabled component can still host routines.
    if (!mGameObject->activeInHierarchy() || mDestroyed) {
        Log::Warning("a routine could not start: '", mGameObject->name(), "' is inactive");
        return {};
    }
    return scheduler->Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->Stop(handle);
}

void Component::StopAllRoutines() {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) scheduler->StopAll(this);
}

}  // namespace engine
