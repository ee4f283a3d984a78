/*
 * Lists the display modes for the settings screen and applies a chosen one to the running window.
 * Each call finds the window afresh through Platform::Current(), so nothing is cached here.
 */
#include "engine/Platform/Display.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Platform/Platform.h"

namespace engine {

std::string DisplayMode::Label() const {
    return std::to_string(width) + "X" + std::to_string(height) + "@" + std::to_string(refreshRate);
}

std::vector<DisplayMode> Display::Modes() {
    std::vector<DisplayMode> modes;
    Platform* platform = Platform::Current();
    if (platform == nullptr || platform->window() == nullptr) return modes;
    // SDL answers a negative index on failure; the first display is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(platform->window()->sdl()));
    const int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        const DisplayMode found{mode.w, mode.h, mode.refresh_rate};
        // SDL can list one size and rate several times with different pixel formats, which
        // DisplayMode does not hold. 1920x1080 at 60 in two formats is kept once, in SDL's order.
        if (std::find(modes.begin(), modes.end(), found) == modes.end()) modes.push_back(found);
    }
    return modes;
}

bool Display::Apply(const DisplayMode& mode, bool fullscreen, bool vsync) {
    Platform* platform = Platform::Current();
    Window* window = platform ? platform->window() : nullptr;
    if (window == nullptr) {
        Log::Info("display: no window to take ", mode.Label(), fullscreen ? ", fullscreen" : "", vsync ? ", vsync" : "");
        return false;
    }
    if (window->fullscreen() != fullscreen) window->SetFullscreen(fullscreen);
    // This follows the fullscreen change, so a window leaving fullscreen is resized as a windowed
    // one. A 0x0 mode keeps the current size, and refreshRate is only logged.
    if (!fullscreen && mode.width > 0 && mode.height > 0) SDL_SetWindowSize(window->sdl(), mode.width, mode.height);
    if (Renderer* renderer = platform->renderer()) renderer->SetVSync(vsync);
    Log::Info("display: ", mode.Label(), fullscreen ? ", fullscreen" : ", windowed", vsync ? ", vsync" : ", no vsync");
    return true;
}

bool Display::IsFullscreen() {
    Platform* platform = Platform::Current();
    return platform != nullptr && platform->window() != nullptr && platform->window()->fullscreen();
}

}  // namespace engine
