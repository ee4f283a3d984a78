#include "game/UI/Village/Typewriter.h"

#include "engine/Scene/Component.h"
#include "engine/UI/UIText.h"
#include "game/Localization/LocalizationController.h"
#include "game/UI/Village/HudUI.h"

namespace game {

std::vector<std::size_t> CharacterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    ends.reserve(text.size());
    for (std::size_t i = 1; i <= text.size(); ++i) {
        // A character ends before the next lead byte (one that is not 10xxxxxx).
        const bool atEnd = i == text.size();
        if (atEnd || (static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) ends.push_back(i);
    }
    return ends;
}

std::string RevealedTail(std::string_view text, const std::vector<std::size_t>& ends, std::size_t step) {
    const std::size_t count = ends.size();
    if (step + 1 >= count) return std::string(text);
    // The tail of step + 1 characters starts where character count - step - 2 ends.
    return std::string(text.substr(ends[count - step - 2]));
}

engine::Routine TypeForward(std::string text, engine::UIText* output, float stepSeconds, EffectClock clock) {
    if (output == nullptr) co_return;
    output->SetText("");
    const std::vector<std::size_t> ends = CharacterEnds(text);
    const double start = Now(clock);
    for (std::size_t step = 0; step < ends.size(); ++step) {
        if (step > 0) co_await UntilTime(start + stepSeconds * static_cast<double>(step), clock);
        output->SetText(text.substr(0, ends[step]));
    }
}

engine::Routine RevealFromEnd(std::string text, engine::UIText* output, float stepSeconds, EffectClock clock) {
    if (output == nullptr) co_return;
    output->SetText("");
    const std::vector<std::size_t> ends = CharacterEnds(text);
    const double start = Now(clock);
    for (std::size_t step = 0; step < ends.size(); ++step) {
        output->SetText(RevealedTail(text, ends, step));
        co_await UntilTime(start + stepSeconds * static_cast<double>(step + 1), clock);
    }
}

engine::RoutineHandle TypeLabel(engine::Component& host, engine::UIText& label, std::string text, EffectClock clock) {
    const LocalizationController* localization = LocalizationController::GetInstance();
    const bool persian = localization != nullptr && localization->GetCurrentLanguage() == Languages::Persian;
    const float step = HudUI::kTypewriterStepSeconds;
    // A composed line is logical text that the text system orders: its first
    // characters are the ones read first, drawn at the right, so it types
    // forward. Fixed Persian arrives in display order and reveals from its end.
    if (persian && !label.style.rightToLeft) return host.StartRoutine(RevealFromEnd(std::move(text), &label, step, clock));
    return host.StartRoutine(TypeForward(std::move(text), &label, step, clock));
}

}  // namespace game
