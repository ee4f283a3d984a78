#pragma once
// A progress bar filled over a span of game time, as the timed buttons run
// it (TimedButton, BuildButton, FinalBattleButton): shown at `from`, it fills
// to 1 over `seconds` and hides itself at the end. The fill is a tween owned
// by the button's lifetime token, so it dies with the button.

#include <memory>

#include "engine/Tween/Tween.h"

namespace engine {
class Slider;
}

namespace game {

class BarRun {
public:
    void Run(engine::Slider* bar, float from, float seconds, std::weak_ptr<void> owner,
             engine::Ease ease = engine::Ease::Linear);
    // Ends a run under way, leaving the bar as it stands.
    void Stop();
    static void Show(engine::Slider* bar, bool shown);

private:
    engine::TweenHandle mTween;
};

}  // namespace game
