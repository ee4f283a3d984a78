#pragma once
// Which SDL renderer draws a window. Where the device's OpenGL (or OpenGL
// ES) runs on its graphics hardware, SDL's accelerated renderer; where it
// would run on the processor (Mesa's llvmpipe, softpipe or swrast, or no
// graphics device at all), SDL's software renderer, which the engine's own
// copies and drawing threads make much faster there than a software
// rasterizer behind OpenGL. SDL_RENDER_DRIVER chooses instead when it is
// set. The choice and the reason for it are logged once.

#include <SDL.h>

#include <string>
#include <string_view>

namespace engine {

class RendererChoice {
public:
    struct Made {
        SDL_Renderer* renderer = nullptr;  // nullptr when none could be made
        std::string reason;
    };
    static Made ForWindow(SDL_Window* window, bool vsync);

    // Whether an OpenGL renderer string names a rasterizer that runs on the
    // processor ("llvmpipe (LLVM 15.0.6, 256 bits)").
    static bool IsSoftwareRasterizer(std::string_view glRenderer);
};

}  // namespace engine
