#pragma once
// The pieces shared by every label that types itself out: the tab labels,
// the resource names, the message line and texts that retype when shown.
//
// A text is typed by characters (code points, so an accented or Persian
// letter is one step, never half a byte sequence). The steps are timed from
// the start of the effect, not from the previous step: a wait of 0.06 s at
// 60 frames a second would otherwise round up to four frames each time, and
// a 50-letter line would take a third of a second longer than it should.
// Every wait is in game time, so the effects freeze while the game is paused.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Time.h"
#include "engine/Routines/Routine.h"

namespace engine {
class Component;
class UIText;
}  // namespace engine

namespace game {

// The byte offsets at which each character of text ends, in order: the text
// shown after step k of a forward effect is text.substr(0, ends[k]).
std::vector<std::size_t> CharacterEnds(std::string_view text);

// What a right-to-left reveal shows after step k (0-based) of n: the last
// k + 1 characters of the text, so the shown text grows leftward.
std::string RevealedTail(std::string_view text, const std::vector<std::size_t>& ends, std::size_t step);

// Which clock an effect runs on: the game's (frozen while paused), or real
// time, for the texts of the pause and game-over screens, which are shown
// while the game clock stands still.
enum class EffectClock { Game, Real };

inline double Now(EffectClock clock) {
    return clock == EffectClock::Game ? engine::Time::time() : engine::Time::unscaledTime();
}

// A wait for a moment on a clock; trivially destructible, so it may be
// written inside a co_await.
struct TimeReached {
    double deadline;
    EffectClock clock;
    bool operator()() const { return Now(clock) >= deadline - kSlack; }
    // Time is a sum of frame times; a deadline that falls on a frame
    // boundary must not slip to the next frame by a rounding error.
    static constexpr double kSlack = 1e-6;
};

inline engine::WaitUntil<TimeReached> UntilTime(double deadline, EffectClock clock = EffectClock::Game) {
    return engine::WaitUntil<TimeReached>{TimeReached{deadline, clock}};
}

// The two reveals: forward, one more character every step (no wait after the
// last); and right-to-left, the tail of the text growing leftward, with a
// wait after every step.
engine::Routine TypeForward(std::string text, engine::UIText* output, float stepSeconds, EffectClock clock);
engine::Routine RevealFromEnd(std::string text, engine::UIText* output, float stepSeconds, EffectClock clock);

// Types text into label on host, the way the current language reads: forward
// (HudUI::typewriterEffect), or in Persian by the reverse reveal, one
// character every 0.08 s. The text is expected ready for display (Persian
// already fixed by the language tables), unless the label reads right to
// left itself (a composed line, see ComposedText): that one types forward.
engine::RoutineHandle TypeLabel(engine::Component& host, engine::UIText& label, std::string text,
                                EffectClock clock = EffectClock::Game);

}  // namespace game
