#pragma once
// A progress bar filled over a span of game time, as the timed buttons run
// it (TimedButton, BuildButton, FinalBattleButton, ItemButton, TradeButton):
// shown at `from`, it fills to 1 over `seconds` and hides itself at the end.
// The fill is a tween owned by the button's lifetime token, so it dies with
// the button. A run may end in a deed of the button's (the crafted item, the
// trade); such a run goes on without a bar or while the bar is hidden, since
// its end is what matters.

#include <functional>
#include <memory>

#include "engine/Tween/Tween.h"

namespace engine {
class Slider;
}

namespace game {

class BarRun {
public:
    // `done`, when given, is called at the end of the run, after the bar is hidden.
    void Run(engine::Slider* bar, float from, float seconds, std::weak_ptr<void> owner,
             engine::Ease ease = engine::Ease::Linear, std::function<void()> done = {});
    // Ends a run under way, leaving the bar as it stands; its `done` is not called.
    void Stop();
    static void Show(engine::Slider* bar, bool shown);

    bool IsRunning() const { return mTween.IsValid(); }
    // How far the run has got, 0..1 as the bar shows it (0 when none runs).
    float Progress() const { return mProgress; }

private:
    engine::TweenHandle mTween;
    float mProgress = 0.0f;
};

}  // namespace game
