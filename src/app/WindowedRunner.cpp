#include "app/WindowedRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Platform/AppLifecycle.h"

namespace app {
namespace {

// HEARTHGLOW_EXIT_AFTER_FRAMES=N ends the game after N presented frames:
// start-up measurements and smoke tests run the real program to a known end.
long FramesBeforeExit() {
    const char* value = std::getenv("HEARTHGLOW_EXIT_AFTER_FRAMES");
    if (value == nullptr) return -1;
    char* end = nullptr;
    const long frames = std::strtol(value, &end, 10);
    return (end != value && frames > 0) ? frames : -1;
}

double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

int RunGame(const RuntimeOptions& options) {
    const Uint64 started = SDL_GetPerformanceCounter();
    GameRuntime runtime(options);
    engine::Platform& platform = runtime.platform();
    if (!platform.ok()) return 1;
    engine::Engine& engine = runtime.engine();
    const long exitAfter = FramesBeforeExit();
    long presented = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine.quitRequested()) {
        if (engine::AppLifecycle::inBackground()) {
            // Away: no frames, no drawing; wake now and then for the way back.
            SDL_WaitEventTimeout(nullptr, 250);
            platform.PumpEvents();
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        // A long stall (a dragged window, a debugger) must not become one huge step.
        const float elapsed = std::min(0.1f, static_cast<float>(Seconds(frameStart - last)));
        last = frameStart;
        runtime.Step(elapsed);
        platform.Render(engine.scenes());
        if (++presented == 1) {
            engine::Log::Info("first frame shown ", static_cast<int>(Seconds(SDL_GetPerformanceCounter() - started) * 1000.0),
                              " ms after start");
        }
        if (presented == exitAfter) break;
        // Vsync paces the loop at the display's rate; a lower target frame
        // rate (30) or a display without vsync waits out the rest here.
        const double budget = 1.0 / std::max(1, engine::Time::targetFrameRate());
        const double spent = Seconds(SDL_GetPerformanceCounter() - frameStart);
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    return 0;
}

}  // namespace

int RunWindowed(const RuntimeOptions& options) {
    const int status = RunGame(options);
    SDL_Quit();
    return status;
}

}  // namespace app
