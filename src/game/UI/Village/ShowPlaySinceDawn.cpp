/*
 * Fills the elapsed time into a localized warning and shows the result each time the component is
 * enabled.
 */
#include "game/UI/Village/ShowPlaySinceDawn.h"

#include <cmath>

#include "engine/UI/UIText.h"
#include "game/UI/Village/ComposedText.h"
#include "game/World/DayNightController.h"

namespace game {

std::string ShowPlaySinceDawn::MinutesAndSeconds(float seconds) {
    // Fractions are dropped, not rounded: 65.9 gives 65, then 1 minute and rest 5, padded to
    // "1:05". Minutes are not wrapped into hours.
    const long whole = seconds > 0.0f ? std::lround(std::floor(seconds)) : 0;
    const long rest = whole % 60;
    return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

std::string ShowPlaySinceDawn::Warning() {
    std::string text = ComposedText::Interface(InterfaceElements::ProgressSinceDawnWillBeLost);
    // The day's clock starts at dawn, where the village was last stored.
    const DayNightController* clock = DayNightController::GetInstance();
    const std::string played = MinutesAndSeconds(clock ? clock->currentCycleTime : 0.0f);
    const std::size_t at = text.find("...");
    // A text without "..." is returned unchanged.
    if (at != std::string::npos) text.replace(at, 3, played);
    return text;
}

void ShowPlaySinceDawn::OnEnable() {
    if (line != nullptr) ComposedText::Show(*line, Warning());
}

}  // namespace game
