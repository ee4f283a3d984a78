/*
 * Plays the sequence made by build through the TweenManager and keeps its handle, so that a new
 * Play or the component's end can kill the run.
 */
#include "game/UI/Menu/MenuTimeline.h"

#include "engine/Tween/TweenManager.h"

namespace game {

void MenuTimeline::Play() {
    Stop();
    if (!build) return;
    engine::Sequence steps = build();
    // Read before the move below empties steps.
    mDuration = steps.duration();
    mRun = engine::TweenManager::Get().Play(std::move(steps)).SetRealtime().SetOwner(LifetimeToken()).handle();
}

void MenuTimeline::Stop() {
    if (mRun.IsValid()) engine::TweenManager::Get().Kill(mRun);
    mRun = {};
}

bool MenuTimeline::isPlaying() const { return mRun.IsValid() && engine::TweenManager::Get().IsAlive(mRun); }

}  // namespace game
