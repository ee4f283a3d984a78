#include "game/Effects/EffectsQuality.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"

namespace game {

void EffectsQuality::LateUpdate() {
    const auto now = std::chrono::steady_clock::now();
    if (mLast != std::chrono::steady_clock::time_point{}) {
        const float seconds = std::chrono::duration<float>(now - mLast).count();
        const float budget = budgetFactor / static_cast<float>(std::max(1, engine::Time::targetFrameRate()));
        Measure(seconds, budget);
    }
    mLast = now;
}

void EffectsQuality::OnDestroy() { mLast = {}; }

void EffectsQuality::SetChoice(Choice choice) {
    sChoice = choice;
    sLevel = choice == Choice::Low ? Level::Low : Level::High;
}

std::string_view EffectsQuality::ChoiceName(Choice choice) {
    switch (choice) {
        case Choice::High: return "High";
        case Choice::Low: return "Low";
        case Choice::Auto: break;
    }
    return "Auto";
}

std::optional<EffectsQuality::Choice> EffectsQuality::ChoiceOf(int stored) {
    if (stored < static_cast<int>(Choice::Auto) || stored > static_cast<int>(Choice::Low)) return std::nullopt;
    return static_cast<Choice>(stored);
}

void EffectsQuality::Measure(float frameSeconds, float budgetSeconds) {
    // Only the automatic choice watches, and only from the high level; the
    // count starts afresh when it watches again.
    if (sChoice != Choice::Auto || sLevel == Level::Low) {
        mOver = 0.0f;
        return;
    }
    // A pause of the whole program (a debugger, the window dragged) is not a
    // slow frame: only frames up to a quarter of a second count.
    if (frameSeconds > budgetSeconds && frameSeconds < 0.25f) {
        mOver += frameSeconds;
    } else {
        mOver = 0.0f;
    }
    if (mOver >= overBudgetSeconds) {
        sLevel = Level::Low;
        engine::Log::Info("effects: frames ran over ", budgetSeconds * 1000.0f, " ms for ", overBudgetSeconds,
                          " s; the weather and the water draw less from now on");
    }
}

}  // namespace game
