#pragma once
// Plays a recorded console session back (--replay FILE): every recorded
// line is answered again, in order, and each answer is checked against the
// recording's size and digest. The answers go out as in the original
// session; the first answer that differs is named on the diagnostics stream
// with its line number, so a replay that stops matching says where.

#include <cstddef>
#include <ostream>

namespace app {

class Console;
struct Recording;

struct ReplayOutcome {
    std::size_t played = 0;
    std::size_t differing = 0;
    std::size_t firstDiffering = 0;  // 1-based command number; 0 when all matched
};

class ConsoleReplay {
public:
    // Stops early when a replayed command quits.
    static ReplayOutcome Play(Console& console, const Recording& recording, std::ostream& out,
                              std::ostream& diagnostics);
};

}  // namespace app
