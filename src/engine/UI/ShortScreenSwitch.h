#pragma once
// Lets a screen take tighter measures on a short canvas. On a dense phone
// the touch-size rule raises the canvas scale, so a 2400 x 1080 screen at
// 400 dpi is only about 670 canvas units tall (the reference is 1080): the
// roomy margins, gaps and bars that suit a monitor no longer leave the
// screen's parts clear of each other there. The switch tells its owner when
// the canvas drops below `belowHeight` units (or `belowWidth`, for a phone
// held upright) and when it is roomy again; the owner then sets its compact
// or roomy measures (never a control below the touch target, which is what
// keeps it a finger's size). The canvas asks before each layout, so a
// screenshot or a layout check of another size sees the measures of that
// size.

#include <functional>
#include <optional>

#include "engine/Scene/Component.h"
#include "engine/UI/UIGeometry.h"

namespace engine {

class ShortScreenSwitch : public Component {
public:
    float belowHeight = 0.0f;  // canvas units; 0: never short by height
    float belowWidth = 0.0f;   // canvas units; 0: never narrow
    // Called with (short, narrow) whenever either changes, and on the first check.
    std::function<void(bool isShort, bool isNarrow)> apply;

    // The canvas side: compares its rectangle with the bounds.
    void Check(const UIRect& canvasRect);
    bool isShort() const { return mShort.value_or(false); }
    bool isNarrow() const { return mNarrow.value_or(false); }

private:
    std::optional<bool> mShort;
    std::optional<bool> mNarrow;
};

}  // namespace engine
