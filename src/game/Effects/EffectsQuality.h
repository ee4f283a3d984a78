#pragma once
// How much the village's effects draw. At the high level everything shows;
// at the low level a shower has no back rain layer and half the particles,
// the fog has only its back plane, and the water's mirror is drawn every
// sixth frame at a quarter of the screen's resolution. The level is chosen
// automatically: a frame that takes longer than the budget (a little more
// than a frame of the target rate, on the real clock) for several seconds
// running turns the effects down, once, with a line in the log. Scripts and
// tests set it directly.

#include <chrono>

#include "engine/Scene/Component.h"

namespace game {

class EffectsQuality : public engine::Component {
public:
    enum class Level { High, Low };

    static Level level() { return sLevel; }
    static void SetLevel(Level level) { sLevel = level; }
    static bool low() { return sLevel == Level::Low; }

    float budgetFactor = 1.25f;      // of a frame at the target rate
    float overBudgetSeconds = 4.0f;  // running, before the level drops

    void LateUpdate() override;
    void OnDestroy() override;

    // One frame's measure: over budget or not, for how long (tests feed it).
    void Measure(float frameSeconds, float budgetSeconds);
    float overBudgetFor() const { return mOver; }

private:
    static inline Level sLevel = Level::High;
    std::chrono::steady_clock::time_point mLast{};
    float mOver = 0.0f;
};

}  // namespace game
