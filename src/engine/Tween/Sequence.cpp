#include "engine/Tween/Sequence.h"

#include <algorithm>

namespace engine {

Sequence& Sequence::Append(float duration, Apply apply, Ease ease) {
    mLastStart = mDuration;
    mSteps.push_back({mDuration, std::max(0.0f, duration), std::move(apply), ease, {}, false});
    mDuration += std::max(0.0f, duration);
    return *this;
}

Sequence& Sequence::Join(float duration, Apply apply, Ease ease) {
    mSteps.push_back({mLastStart, std::max(0.0f, duration), std::move(apply), ease, {}, false});
    mDuration = std::max(mDuration, mLastStart + std::max(0.0f, duration));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    mDuration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    mSteps.push_back({mDuration, 0.0f, {}, Ease::Linear, std::move(callback), false});
    return *this;
}

void Sequence::PlayTo(float time) {
    // Index loop: a callback may not add steps, but it may be slow to reason
    // about references into a vector; indices keep it obvious.
    for (std::size_t i = 0; i < mSteps.size(); ++i) {
        Step& step = mSteps[i];
        if (step.finished || time < step.start) continue;
        const float progress = step.duration > 0.0f ? std::min(1.0f, (time - step.start) / step.duration) : 1.0f;
        if (step.apply) step.apply(Evaluate(step.ease, progress));
        if (progress >= 1.0f) {
            step.finished = true;
            if (step.callback) step.callback();
        }
    }
}

}  // namespace engine
