#include "app/WindowedRunner.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Input/Input.h"

namespace app {
namespace {

void FeedEvent(const SDL_Event& event, engine::Engine& engine) {
    switch (event.type) {
        case SDL_QUIT: engine.Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) engine::Input::PointerDown({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) engine::Input::PointerUp({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            engine::Input::PointerMove({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) engine::Input::KeyDown(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP: engine::Input::KeyUp(SDL_GetKeyName(event.key.keysym.sym)); break;
        default: break;
    }
}

}  // namespace

int RunWindowed(const RuntimeOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error("cannot start the video system: ", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Hearthglow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        engine::Log::Error("cannot open a window: ", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        engine::Log::Error("cannot create a renderer: ", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    {
        GameRuntime runtime(options);
        engine::Engine& engine = runtime.engine();
        Uint64 last = SDL_GetPerformanceCounter();
        while (!engine.quitRequested()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) FeedEvent(event, engine);
            const Uint64 now = SDL_GetPerformanceCounter();
            // A long stall (a dragged window, a debugger) must not become one huge step.
            const float elapsed = std::min(0.1f, static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency()));
            last = now;
            runtime.Step(elapsed);
            SDL_SetRenderDrawColor(renderer, 38, 28, 46, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace app
