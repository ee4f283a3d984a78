/*
 * Keeps at most one run alive: the old handle is killed before a new sequence is built and tied to
 * this component's lifetime token.
 */
#include "game/FinalBattle/BattleTimeline.h"

#include <utility>

#include "engine/Tween/TweenManager.h"

namespace game {

void BattleTimeline::Rewind() {
    if (mRun.IsValid()) engine::TweenManager::Get().Kill(mRun);
    mRun = {};
}

void BattleTimeline::Play() {
    Rewind();
    ++mPlays;
    // Without a build the play still counts.
    if (!build) return;
    mRun = engine::TweenManager::Get().Play(build()).SetEase(engine::Ease::Linear).SetOwner(LifetimeToken()).handle();
}

bool BattleTimeline::isPlaying() const { return mRun.IsValid() && engine::TweenManager::Get().IsAlive(mRun); }

}  // namespace game
