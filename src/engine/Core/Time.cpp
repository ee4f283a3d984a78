/*
 * Advances the frame clock one frame at a time, or returns it to its starting values.
 */
#include "engine/Core/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
    if (unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    sUnscaledDeltaTime = unscaledDelta;
    sDeltaTime = unscaledDelta * sTimeScale;
    sUnscaledTime += unscaledDelta;
    sTime += sDeltaTime;
    ++sFrameCount;
}

void Time::Reset() {
    sDeltaTime = 0.0f;
    sUnscaledDeltaTime = 0.0f;
    sTime = 0.0;
    sUnscaledTime = 0.0;
    sTimeScale = 1.0f;
    // Counts up instead of going to zero, so an earlier reading no longer matches.
    ++sTimeScaleSets;
    sFrameCount = 0;
    sTargetFrameRate = 60;
}

}  // namespace engine
