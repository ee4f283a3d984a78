/*
 * Compares the canvas size with two bounds and passes changes to a callback.
 */
#include "engine/UI/ShortScreenSwitch.h"

namespace engine {

void ShortScreenSwitch::Check(const UIRect& canvasRect) {
    const bool shortNow = belowHeight > 0.0f && canvasRect.h < belowHeight;
    const bool narrowNow = belowWidth > 0.0f && canvasRect.w < belowWidth;
    // Before the first check both optionals are empty and equal neither bool, so apply runs.
    if (mShort == shortNow && mNarrow == narrowNow) return;
    mShort = shortNow;
    mNarrow = narrowNow;
    if (apply) apply(shortNow, narrowNow);
}

}  // namespace engine
