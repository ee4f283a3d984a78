#pragma once
// Which SDL renderer draws a window. Where the device's OpenGL (or OpenGL
// ES) runs on its graphics hardware, SDL's accelerated renderer; where it
// would run on the processor (Mesa's llvmpipe, softpipe or swrast, or no
// graphics device at all), SDL's software renderer, which the engine's own
// copies and drawing threads make much faster there than a software
// rasterizer behind OpenGL. SDL_RENDER_DRIVER, then the video setting,
// choose instead when set. The choice and the reason for it are logged once.
//
// The decision (Decide) is a pure function of what is known about the
// device, so that every case is tested without the device: it may first ask
// for the accelerated renderer's OpenGL strings (Step::Probe), and decides
// once they are known.

#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/Render/RendererSetting.h"

namespace engine {

class RendererChoice {
public:
    // What the accelerated renderer's OpenGL says of itself.
    struct GlStrings {
        std::string vendor, renderer, version;
    };
    struct Facts {
        std::string driverAsked;         // SDL_RENDER_DRIVER, empty when unset
        RendererSetting setting = RendererSetting::Automatic;
        bool graphicsDevice = true;      // a device to draw on (Linux: a DRM render node)
        bool acceleratedMade = true;     // the accelerated renderer could be made
        bool acceleratedIsGl = true;     // it draws through OpenGL (else Direct3D, Metal...)
        std::optional<GlStrings> gl;     // once probed
    };
    enum class Step {
        Asked,        // the driver SDL_RENDER_DRIVER names
        Software,     // SDL's software renderer
        Accelerated,  // SDL's accelerated renderer
        Probe,        // make the accelerated renderer and read its OpenGL strings, then decide again
    };
    struct Decision {
        Step step = Step::Software;
        std::string reason;
    };
    static Decision Decide(const Facts& facts);

    // Whether OpenGL strings name a rasterizer that runs on the processor
    // ("llvmpipe (LLVM 15.0.6, 256 bits)").
    static bool IsSoftwareRasterizer(const GlStrings& gl);

    struct Made {
        SDL_Renderer* renderer = nullptr;  // nullptr when none could be made
        std::string reason;
    };
    // The renderer for the window, from the hint, the setting and the device.
    static Made ForWindow(SDL_Window* window, bool vsync, RendererSetting setting);
    // The renderer Decide chooses from those facts (what a probe finds is
    // filled in here): ForWindow's work, with the facts given (tests).
    static Made Make(SDL_Window* window, bool vsync, Facts facts);
};

}  // namespace engine
