#pragma once
// One running value animation. Made by the TweenManager, configured through
// the fluent setters right after creation:
//
//   engine::TweenManager::Get().Float(0.0f, 1.0f, 2.0f, [&](float v) { alpha = v; })
//       .SetEase(engine::Ease::InOutSine).SetDelay(0.5f).OnComplete([&] { ... });
//
// A tween runs on game time unless SetRealtime is called; it may be tied to
// an owner (a component or object lifetime token) and dies with it.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Tween/Easing.h"

namespace engine {

struct TweenHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    friend bool operator==(TweenHandle, TweenHandle) = default;
};

enum class LoopType : std::int32_t { Restart, Yoyo };

class Tween {
public:
    using Apply = std::function<void(float easedProgress)>;

    Tween(std::uint64_t id, float duration, Apply apply) : mId(id), mDuration(duration), mApply(std::move(apply)) {}

    Tween& SetEase(Ease ease) { mEase = ease; return *this; }
    Tween& SetDelay(float seconds) { mDelay = seconds; return *this; }
    Tween& SetRealtime(bool realtime = true) { mRealtime = realtime; return *this; }
    // -1 loops for ever; each loop replays the tween (Yoyo plays it back).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { mLoops = loops; mLoopType = type; return *this; }
    Tween& SetOwner(std::weak_ptr<void> owner) { mOwner = std::move(owner); mHasOwner = true; return *this; }
    // Called once, when the delay is over and the tween begins to move.
    Tween& OnStart(std::function<void()> callback) { mOnStart = std::move(callback); return *this; }
    Tween& OnComplete(std::function<void()> callback) { mOnComplete = std::move(callback); return *this; }

    TweenHandle handle() const { return {mId}; }
    float duration() const { return mDuration; }
    bool isAlive() const { return !mKilled; }

private:
    friend class TweenManager;

    // Advances by delta seconds; returns true once finished.
    bool Advance(float delta);

    std::uint64_t mId;
    float mDuration;
    Apply mApply;
    Ease mEase = kDefaultEase;
    float mDelay = 0.0f;
    // Includes the delay. Kept in double: summed in float, frame times drift
    // by a frame within seconds (a 2 s tween at 60 fps would end on frame
    // 121), and fades last minutes.
    double mElapsed = 0.0;
    bool mRealtime = false;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    int mLoopsDone = 0;
    bool mStarted = false;
    bool mKilled = false;
    bool mHasOwner = false;
    std::weak_ptr<void> mOwner;
    std::function<void()> mOnStart;
    std::function<void()> mOnComplete;
};

}  // namespace engine
