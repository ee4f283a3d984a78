#include "engine/Tween/Sequence.h"

#include <algorithm>

namespace engine {

Sequence& Sequence::Append(float duration, Apply apply, Ease ease) {
    mLastStart = mDuration;
    mSteps.push_back({mDuration, std::max(0.0f, duration), std::move(apply), ease, {}, false, -1.0f});
    mDuration += std::max(0.0f, duration);
    return *this;
}

Sequence& Sequence::Join(float duration, Apply apply, Ease ease) {
    mSteps.push_back({mLastStart, std::max(0.0f, duration), std::move(apply), ease, {}, false, -1.0f});
    mDuration = std::max(mDuration, mLastStart + std::max(0.0f, duration));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    mDuration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    mSteps.push_back({mDuration, 0.0f, {}, Ease::Linear, std::move(callback), false, -1.0f});
    return *this;
}

void Sequence::PlayStep(Step& step, float progress) {
    step.lastProgress = progress;
    if (step.apply) step.apply(Evaluate(step.ease, progress));
}

void Sequence::PlayTo(float time) {
    const bool rewinding = time < mPlayhead;
    mPlayhead = time;
    // Index loop: a callback may be slow to reason about with references
    // into a vector; indices keep it obvious.
    for (std::size_t i = 0; i < mSteps.size(); ++i) {
        Step& step = mSteps[i];
        if (step.callback) {
            if (rewinding && step.start > time) step.fired = false;
            if (!step.fired && time >= step.start) {
                step.fired = true;
                step.callback();
            }
            continue;
        }
        if (time < step.start) {
            // Not reached; a rewind takes a step already played back to its start.
            if (rewinding && step.lastProgress > 0.0f) PlayStep(step, 0.0f);
            continue;
        }
        // Compared with the end as the timeline summed it (start + duration),
        // so the last frame of a step lands on exactly 1 whatever the rounding
        // of time - start.
        const float progress = time >= step.start + step.duration ? 1.0f : (time - step.start) / step.duration;
        if (progress != step.lastProgress) PlayStep(step, progress);
    }
}

}  // namespace engine
