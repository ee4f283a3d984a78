#include "engine/Render/Sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "engine/Core/Log.h"

namespace engine {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

SDL_Renderer* Create(SDL_Window* window, int index, Uint32 flags, bool vsync) {
    Uint32 wanted = flags | SDL_RENDERER_TARGETTEXTURE;
    if (vsync) wanted |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, index, wanted);
    if (renderer == nullptr) {
        Log::Warning("no renderer with vsync and render targets (", SDL_GetError(), "); trying any renderer");
        renderer = SDL_CreateRenderer(window, index, flags);
    }
    return renderer;
}

int DriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// The renderer string of the OpenGL context current on this thread (the
// accelerated renderer's), or empty.
std::string GlRendererString() {
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get != nullptr ? get(kGlRenderer) : nullptr;
    return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Linux draws on graphics hardware through a render node of the kernel's
// DRM; without one every OpenGL is a software rasterizer.
bool NoGraphicsDevice() {
#ifdef __linux__
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace

bool RendererChoice::IsSoftwareRasterizer(std::string_view glRenderer) {
    const std::string lower = Lower(glRenderer);
    constexpr std::array<const char*, 4> kSoftware{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    return std::any_of(kSoftware.begin(), kSoftware.end(), [&](const char* name) { return lower.find(name) != std::string::npos; });
}

RendererChoice::Made RendererChoice::ForWindow(SDL_Window* window, bool vsync) {
    Made made;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked != nullptr && *asked != '\0') {
        made.renderer = Create(window, -1, 0, vsync);
        made.reason = std::string("SDL_RENDER_DRIVER asks for ") + asked;
    } else if (NoGraphicsDevice()) {
        made.renderer = Create(window, DriverIndex("software"), SDL_RENDERER_SOFTWARE, vsync);
        made.reason = "no graphics device (/dev/dri) to accelerate OpenGL";
    } else {
        made.renderer = Create(window, -1, SDL_RENDERER_ACCELERATED, vsync);
        SDL_RendererInfo info{};
        const bool gl = made.renderer != nullptr && SDL_GetRendererInfo(made.renderer, &info) == 0 &&
                        info.name != nullptr && std::strncmp(info.name, "opengl", 6) == 0;
        const std::string glRenderer = gl ? GlRendererString() : std::string();
        if (gl && IsSoftwareRasterizer(glRenderer)) {
            SDL_DestroyRenderer(made.renderer);
            made.renderer = Create(window, DriverIndex("software"), SDL_RENDERER_SOFTWARE, vsync);
            made.reason = "OpenGL runs on the processor: " + glRenderer;
        } else if (made.renderer != nullptr) {
            made.reason = gl ? "OpenGL on the graphics hardware: " + glRenderer : "the platform's accelerated renderer";
        }
    }
    if (made.renderer == nullptr) made.renderer = SDL_CreateRenderer(window, -1, 0);
    return made;
}

}  // namespace engine
