#pragma once
// How much the village's effects draw. At the high level everything shows;
// at the low level a shower has no back rain layer and half the particles,
// the fog has only its back plane, and the water's mirror is drawn every
// sixth frame at a quarter of the screen's resolution. The level is chosen
// automatically: a frame that takes longer than the budget (a little more
// than a frame of the target rate, on the real clock) for several seconds
// running turns the effects down, once, with a line in the log. Scripts and
// tests set it directly.
//
// The player chooses in the video settings: Auto (the watch above), High
// (never turned down, for a device that copes) or Low (always down). Choosing
// Auto starts the watch again from the high level.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Scene/Component.h"

namespace game {

class EffectsQuality : public engine::Component {
public:
    enum class Level { High, Low };
    // Stored under kChoicePreference as its value.
    enum class Choice : std::int32_t { Auto = 0, High = 1, Low = 2 };
    static constexpr const char* kChoicePreference = "EffectsQuality";

    static Level level() { return sLevel; }
    static void SetLevel(Level level) { sLevel = level; }
    static bool low() { return sLevel == Level::Low; }

    static Choice choice() { return sChoice; }
    static void SetChoice(Choice choice);
    static std::string_view ChoiceName(Choice choice);
    // The choice stored as that int; nothing for a value that is none.
    static std::optional<Choice> ChoiceOf(int stored);

    float budgetFactor = 1.25f;      // of a frame at the target rate
    float overBudgetSeconds = 4.0f;  // running, before the level drops

    void LateUpdate() override;
    void OnDestroy() override;

    // One frame's measure: over budget or not, for how long (tests feed it).
    void Measure(float frameSeconds, float budgetSeconds);
    float overBudgetFor() const { return mOver; }

private:
    static inline Level sLevel = Level::High;
    static inline Choice sChoice = Choice::Auto;
    std::chrono::steady_clock::time_point mLast{};
    float mOver = 0.0f;
};

}  // namespace game
