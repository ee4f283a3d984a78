#pragma once
// The screen as the game's settings see it: the display modes SDL reports
// for the window's display, and the window's mode, fullscreen and vertical
// sync applied to the running window. Headless runs have no display: no
// modes, and Apply answers false (with a diagnostic) and changes nothing.

#include <string>
#include <vector>

namespace engine {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz; 0 when the display does not say

    bool operator==(const DisplayMode&) const = default;
    // "1920X1080@60", as the video screen shows it.
    std::string Label() const;
};

class Display {
public:
    // Largest first, each size and rate once; empty without a display.
    static std::vector<DisplayMode> Modes();
    // The window takes the mode's size (when not fullscreen), fullscreen
    // (the desktop's mode) and vertical sync. False without a window.
    static bool Apply(const DisplayMode& mode, bool fullscreen, bool vsync);
    // Whether the window is fullscreen now (false without one).
    static bool IsFullscreen();
};

}  // namespace engine
