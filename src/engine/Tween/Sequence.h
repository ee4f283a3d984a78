#pragma once
// A timeline of tween steps played as one tween: Append places a step after
// the previous ones, Join runs it alongside the last appended step, and
// intervals and callbacks sit on the timeline between them.

#include <functional>
#include <vector>

#include "engine/Tween/Easing.h"

namespace engine {

class Sequence {
public:
    using Apply = std::function<void(float easedProgress)>;

    Sequence& Append(float duration, Apply apply, Ease ease = kDefaultEase);
    Sequence& Join(float duration, Apply apply, Ease ease = kDefaultEase);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    float duration() const { return mDuration; }

    // Plays the timeline at the given time in seconds. A time earlier than
    // the last one rewinds (the next loop of a looping tween, or a yoyo
    // playing back): steps passed backwards play again, callbacks included.
    void PlayTo(float time);

private:
    struct Step {
        float start = 0.0f;
        float duration = 0.0f;
        Apply apply;
        Ease ease = kDefaultEase;
        std::function<void()> callback;  // a callback step has no apply
        bool fired = false;              // callback steps
        float lastProgress = -1.0f;      // apply steps; -1 until first played
    };

    void PlayStep(Step& step, float progress);

    std::vector<Step> mSteps;
    float mDuration = 0.0f;
    float mLastStart = 0.0f;
    float mPlayhead = -1.0f;
};

}  // namespace engine
