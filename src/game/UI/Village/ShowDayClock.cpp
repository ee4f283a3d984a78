#include "game/UI/Village/ShowDayClock.h"

#include <algorithm>
#include <cmath>

#include "engine/UI/UIImage.h"
#include "engine/UI/UIText.h"
#include "game/UI/Village/ComposedText.h"
#include "game/UI/Village/ShowPlaySinceDawn.h"
#include "game/World/DayNightController.h"

namespace game {

ShowDayClock::Reading ShowDayClock::Read(DayPhase phase, float cycleTime, float quarterDay, float cycleLength) {
    const bool light = phase == DayPhase::Dawn || phase == DayPhase::Day;
    // The clock enters Dawn a frame after its time wraps: a cycle time still
    // near the end of the loop belongs to the night just ended.
    const float end = light ? 2.0f * quarterDay : cycleLength;
    float left = end - cycleTime;
    if (light && cycleTime > 3.0f * quarterDay) left = end + (cycleLength - cycleTime);
    if (!light && cycleTime < quarterDay) left = 0.0f;  // wrapped, the dawn is this frame
    return {light, std::max(0.0f, left)};
}

std::string ShowDayClock::Line(const Reading& reading) {
    std::string text = ComposedText::Interface(reading.toDusk ? InterfaceElements::DuskIn : InterfaceElements::DawnIn);
    // Whole seconds rounded up: "0:01" is shown until the moment itself.
    const std::string time = ShowPlaySinceDawn::MinutesAndSeconds(std::ceil(reading.seconds));
    const std::size_t at = text.find("...");
    if (at != std::string::npos) text.replace(at, 3, time);
    return text;
}

void ShowDayClock::Update() {
    const DayNightController* clock = DayNightController::GetInstance();
    if (clock == nullptr || line == nullptr) return;
    const Reading reading =
        Read(clock->GetCurrentDayPhase(), clock->currentCycleTime, clock->quarterDay(), clock->dayCycleLength);
    const int second = static_cast<int>(std::ceil(reading.seconds));
    if (second == mShownSecond && reading.toDusk == mShownToDusk) return;
    mShownSecond = second;
    mShownToDusk = reading.toDusk;
    ComposedText::Show(*line, Line(reading));
    if (icon != nullptr) icon->sprite = reading.toDusk ? sunIcon : moonIcon;
}

}  // namespace game
