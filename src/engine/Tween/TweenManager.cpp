/*
 * Runs value animations from creation to removal. The factory methods go through Custom, which
 * stores a Tween whose apply function turns eased progress into a setter call or a timeline
 * position. Tick feeds each living tween its time step through Advance, which calls OnStart, apply
 * and OnComplete in that order. Ending a tween only sets mKilled; the object is erased at the end
 * of a Tick, so callbacks may kill or create tweens while the loop runs.
 */
#include "engine/Tween/TweenManager.h"

#include <algorithm>

namespace engine {

bool Tween::Advance(float delta) {
    // An expired owner ends the tween before any callback runs, so neither the setter nor
    // OnComplete touches what died with it.
    if (mHasOwner && mOwner.expired()) {
        mKilled = true;
        return true;
    }
    mElapsed += delta;
    if (mElapsed < mDelay) return false;
    if (!mStarted) {
        mStarted = true;
        if (mOnStart) mOnStart();
        if (mKilled) return true;
    }
    const double running = mElapsed - mDelay;
    const float progress = mDuration > 0.0f ? static_cast<float>(std::min(1.0, running / mDuration)) : 1.0f;
    // Every second loop of a yoyo runs the same curve from 1 to 0: a quarter into loop two, it is
    // evaluated at 0.75.
    const bool backwards = mLoopType == LoopType::Yoyo && mLoopsDone % 2 == 1;
    if (mApply) mApply(Evaluate(mEase, backwards ? 1.0f - progress : progress));
    if (mKilled) return true;
    if (progress < 1.0f) return false;
    ++mLoopsDone;
    // Negative counts loop for ever; 0 and 1 both play once. With delay 0.5 and duration 2,
    // reaching 2.6 elapsed means 2.1 running, so the next loop starts from 0.6, already past the
    // delay.
    if (mLoops < 0 || mLoopsDone < mLoops) {
        // Carry the surplus into the next loop so long runs keep their rhythm.
        mElapsed = mDelay + (mDuration > 0.0f ? running - mDuration : 0.0);
        return false;
    }
    // Marked dead before the callback, so a Kill on its own handle from inside OnComplete returns
    // early.
    mKilled = true;
    if (mOnComplete) mOnComplete();
    return true;
}

TweenManager::TweenManager() { sCurrent = this; }

TweenManager::~TweenManager() {
    if (sCurrent == this) sCurrent = nullptr;
}

TweenManager& TweenManager::Get() {
    if (sCurrent != nullptr) return *sCurrent;
    static TweenManager fallback;
    return fallback;
}

Tween& TweenManager::Custom(float duration, Tween::Apply apply) {
    // Ids start at 1, leaving 0 for the invalid handle. The returned reference survives growth of
    // the vector, but not the Tick that erases a dead tween.
    mTweens.push_back(std::make_unique<Tween>(mNextId++, std::max(0.0f, duration), std::move(apply)));
    return *mTweens.back();
}

Tween& TweenManager::Float(float from, float to, float duration, std::function<void(float)> setter) {
    return Custom(duration, [from, to, setter = std::move(setter)](float t) { setter(Lerp(from, to, t)); });
}

Tween& TweenManager::ColorTween(const Color& from, const Color& to, float duration,
                                std::function<void(const Color&)> setter) {
    return Custom(duration, [from, to, setter = std::move(setter)](float t) { setter(Lerp(from, to, t)); });
}

Tween& TweenManager::Position(const Vector3& from, const Vector3& to, float duration,
                              std::function<void(const Vector3&)> setter) {
    return Custom(duration, [from, to, setter = std::move(setter)](float t) { setter(Lerp(from, to, t)); });
}

namespace {
// The start value is read when the tween begins, so a delayed tween starts
// from wherever the value is by then.
template <typename T, typename Getter, typename Setter>
Tween& ToValue(TweenManager& manager, Getter getter, Setter setter, const T& to, float duration) {
    // Shared by both lambdas: OnStart fills it once and apply reads it, so later loops restart
    // from the same value.
    auto from = std::make_shared<T>();
    Tween& tween = manager.Custom(duration, [from, to, setter = std::move(setter)](float t) { setter(Lerp(*from, to, t)); });
    tween.OnStart([from, getter = std::move(getter)] { *from = getter(); });
    return tween;
}
}  // namespace

Tween& TweenManager::FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to,
                             float duration) {
    return ToValue<float>(*this, std::move(getter), std::move(setter), to, duration);
}

Tween& TweenManager::ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter,
                             const Color& to, float duration) {
    return ToValue<Color>(*this, std::move(getter), std::move(setter), to, duration);
}

Tween& TweenManager::PositionTo(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                                const Vector3& to, float duration) {
    return ToValue<Vector3>(*this, std::move(getter), std::move(setter), to, duration);
}

Tween& TweenManager::Play(Sequence sequence) {
    auto timeline = std::make_shared<Sequence>(std::move(sequence));
    const float duration = timeline->duration();
    Tween& tween = Custom(duration, [timeline, duration](float t) { timeline->PlayTo(t * duration); });
    // Linear keeps t * duration in true seconds: a quarter of a 4 s timeline is second 1. The
    // steps apply their own eases.
    tween.SetEase(Ease::Linear);
    return tween;
}

Tween& TweenManager::DelayedCall(float delay, std::function<void()> callback) {
    // With zero duration, progress is 1 as soon as the delay is over, so OnComplete runs in that
    // same Advance.
    Tween& tween = Custom(0.0f, {});
    tween.SetDelay(delay).OnComplete(std::move(callback));
    return tween;
}

Tween* TweenManager::Find(TweenHandle handle) const {
    for (const auto& tween : mTweens) {
        if (tween->mId == handle.id) return tween.get();
    }
    return nullptr;
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    Tween* tween = Find(handle);
    if (tween == nullptr || tween->mKilled) return;
    tween->mKilled = true;
    if (complete) {
        // A finite yoyo with an even loop count ends on a backward loop: two loops finish at 0,
        // three at 1.
        const bool backwards = tween->mLoopType == LoopType::Yoyo && tween->mLoops > 0 && tween->mLoops % 2 == 0;
        if (tween->mApply) tween->mApply(backwards ? 0.0f : 1.0f);
        if (tween->mOnComplete) tween->mOnComplete();
    }
}

void TweenManager::KillAll() {
    for (auto& tween : mTweens) tween->mKilled = true;
}

bool TweenManager::IsAlive(TweenHandle handle) const {
    const Tween* tween = Find(handle);
    return tween != nullptr && !tween->mKilled;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(mTweens.begin(), mTweens.end(), [](const auto& t) { return !t->mKilled; }));
}

void TweenManager::Tick(float gameDelta, float unscaledDelta) {
    // Callbacks may append tweens, so the count is fixed first and access goes by index; growth
    // moves the pointers, not the tweens.
    const std::size_t count = mTweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *mTweens[i];
        if (tween.mKilled) continue;
        tween.Advance(tween.mRealtime ? unscaledDelta : gameDelta);
    }
    std::erase_if(mTweens, [](const auto& tween) { return tween->mKilled; });
}

}  // namespace engine
