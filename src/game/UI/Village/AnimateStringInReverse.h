#pragma once
// The reverse reveal of right-to-left text. Persian comes from the language
// tables already in display order, so typing it from its first character
// would show the wrong end of the line first; the reveal starts from the last
// character instead and puts each next one in front of what is shown, so the
// line grows leftward and always reads as the tail of the finished text.

#include <string>

#include "engine/Core/Math.h"
#include "engine/Routines/Routine.h"

namespace engine {
class UIText;
}

namespace game {

class AnimateStringInReverse {
public:
    static constexpr float kStepSeconds = 0.08f;
    static constexpr float kSoundStepSeconds = 0.06f;
    static constexpr float kSoundHoldSeconds = 4.0f;

    // One character every 0.08 s of game time.
    static engine::Routine typewriterEffectReverse(std::string toShow, engine::UIText* output);
    // The message line's variant: a click (the one-shot audio event sound at
    // position) with every character, 0.06 s apart, then the whole text is
    // held for 4 s before the routine ends.
    static engine::Routine typewriterEffectReverse(std::string toShow, engine::UIText* outputText, std::string sound,
                                                   engine::Vector3 position);
};

}  // namespace game
