/*
 * Reveals a string from its last character backward. The silent overload leaves the work to
 * RevealFromEnd; the other steps through the characters itself, to play a sound with each.
 */
#include "game/UI/Village/AnimateStringInReverse.h"

#include <vector>

#include "engine/Audio/AudioSystem.h"
#include "engine/UI/UIText.h"
#include "game/UI/Village/Typewriter.h"

namespace game {

engine::Routine AnimateStringInReverse::typewriterEffectReverse(std::string toShow, engine::UIText* output) {
    return RevealFromEnd(std::move(toShow), output, kStepSeconds, EffectClock::Game);
}

engine::Routine AnimateStringInReverse::typewriterEffectReverse(std::string toShow, engine::UIText* outputText,
                                                                std::string sound, engine::Vector3 position) {
    if (outputText == nullptr) co_return;
    outputText->SetText("");
    const std::vector<std::size_t> ends = CharacterEnds(toShow);
    const double start = engine::Time::time();
    for (std::size_t step = 0; step < ends.size(); ++step) {
        outputText->SetText(RevealedTail(toShow, ends, step));
        if (!sound.empty()) engine::AudioSystem::Get().PlayOneShot(sound, position);
        // Each wait is counted from start, not from the previous step, so late frames do not add
        // up: the third ends at start + 0.18 s.
        co_await UntilTime(start + kSoundStepSeconds * static_cast<double>(step + 1));
    }
    const double typed = start + kSoundStepSeconds * static_cast<double>(ends.size());
    // An empty text skips the loop and still waits out the hold.
    co_await UntilTime(typed + kSoundHoldSeconds);
}

}  // namespace game
