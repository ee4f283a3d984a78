/*
 * Chooses the SDL renderer for a window, makes it and words the reason. ForWindow gathers the
 * facts, Make acts on them, and Decide turns them into a step without touching SDL. When the facts
 * do not settle the matter, Make creates an accelerated renderer as a probe, adds what its OpenGL
 * reports and has Decide judge again. The probe is kept if it passes and destroyed if not.
 */
#include "engine/Render/Sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "engine/Core/Log.h"

namespace engine {
namespace {

// Written out here, so no OpenGL header is needed.
constexpr unsigned kGlVendor = 0x1F00;    // GL_VENDOR
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr unsigned kGlVersion = 0x1F02;   // GL_VERSION

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The second attempt gives up vsync and render targets but keeps the index and the caller's flags,
// so a request for software stays one. The result can still be null.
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

// A driver's index depends on how SDL was built, hence the search by name. The -1 for a missing
// one is also what SDL_CreateRenderer takes as "the first driver that fits the flags".
int DriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// Comparing six characters lets "opengl", "opengles" and "opengles2" all pass.
bool DrawsThroughGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           std::strncmp(info.name, "opengl", 6) == 0;
}

// The strings of the OpenGL context current on this thread (the
// accelerated renderer's); empty ones where it says nothing.
RendererChoice::GlStrings ReadGlStrings() {
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, which spares linking against OpenGL. A context has to be current, so
    // both callers check DrawsThroughGl first.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto read = [get](unsigned name) {
        const unsigned char* text = get != nullptr ? get(name) : nullptr;
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    };
    return {read(kGlVendor), read(kGlRenderer), read(kGlVersion)};
}

// Linux draws on graphics hardware through a render node of the kernel's
// DRM; without one every OpenGL is a software rasterizer, and asking for
// one would load it (about 130 ms and 90 MB) only to set it aside.
bool HasGraphicsDevice() {
#ifdef __linux__
    // With an error code, a missing /dev/dri gives an empty listing instead of an exception, and
    // the answer is false.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        // A test for the prefix: "renderD128" counts, "card0" does not.
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

std::string Describe(const RendererChoice::GlStrings& gl) {
    return gl.renderer + (gl.vendor.empty() ? "" : ", " + gl.vendor) + (gl.version.empty() ? "" : ", " + gl.version);
}

}  // namespace

bool RendererChoice::IsSoftwareRasterizer(const GlStrings& gl) {
    constexpr std::array<const char*, 7> kSoftware{"llvmpipe",    "softpipe",    "swrast",     "software rasterizer",
                                                   "software renderer", "swiftshader", "gdi generic"};
    // Lower case on both sides, and a match anywhere in the text: "GDI Generic" is found, as is
    // "llvmpipe" followed by further details.
    const std::string text = Lower(gl.renderer + " " + gl.vendor);
    return std::any_of(kSoftware.begin(), kSoftware.end(), [&](const char* name) { return text.find(name) != std::string::npos; });
}

// The order of the tests is the order of precedence: a named driver beats the video settings, and
// those beat anything found out about the machine. Each line relies on the earlier ones not having
// returned.
RendererChoice::Decision RendererChoice::Decide(const Facts& facts) {
    if (!facts.driverAsked.empty()) return {Step::Asked, "SDL_RENDER_DRIVER asks for " + facts.driverAsked};
    if (facts.setting == RendererSetting::Software) return {Step::Software, "the video settings ask for the software renderer"};
    if (facts.setting == RendererSetting::Accelerated) {
        return {Step::Accelerated, "the video settings ask for the accelerated renderer"};
    }
    if (!facts.graphicsDevice) return {Step::Software, "no graphics device to run OpenGL on: no render node in /dev/dri"};
    // An unset gl means OpenGL has not been asked yet. This is the one place that answers Probe,
    // so once gl is set, a second call reaches a final step.
    if (!facts.gl) return {Step::Probe, "asking OpenGL what it runs on"};
    if (!facts.acceleratedMade) return {Step::Software, "no accelerated renderer could be made"};
    if (!facts.acceleratedIsGl) return {Step::Accelerated, "the platform's accelerated renderer"};
    if (facts.gl->renderer.empty()) return {Step::Software, "OpenGL does not say what it runs on"};
    if (IsSoftwareRasterizer(*facts.gl)) return {Step::Software, "OpenGL runs on the processor: " + Describe(*facts.gl)};
    return {Step::Accelerated, "OpenGL on the graphics hardware: " + Describe(*facts.gl)};
}

RendererChoice::Made RendererChoice::ForWindow(SDL_Window* window, bool vsync, RendererSetting setting) {
    Facts facts;
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // SDL returns null for a hint that is not set, and a std::string must not be built from null.
    facts.driverAsked = asked != nullptr ? asked : "";
    facts.setting = setting;
    facts.graphicsDevice = HasGraphicsDevice();
    return Make(window, vsync, std::move(facts));
}

RendererChoice::Made RendererChoice::Make(SDL_Window* window, bool vsync, Facts facts) {
    Made made;
    Decision decision = Decide(facts);
    if (decision.step == Step::Probe) {
        made.renderer = Create(window, -1, SDL_RENDERER_ACCELERATED, vsync);
        facts.acceleratedMade = made.renderer != nullptr;
        facts.acceleratedIsGl = DrawsThroughGl(made.renderer);
        // Set even when there is no OpenGL to ask: the empty strings mark the probe as done, and
        // Decide then goes by acceleratedMade and acceleratedIsGl.
        facts.gl = facts.acceleratedIsGl ? ReadGlStrings() : GlStrings{};
        decision = Decide(facts);
        // A window holds one renderer at a time, so the rejected probe must go before the software
        // one can be made.
        if (decision.step != Step::Accelerated && made.renderer != nullptr) {
            SDL_DestroyRenderer(made.renderer);
            made.renderer = nullptr;
        }
    }
    made.reason = decision.reason;
    switch (decision.step) {
        case Step::Asked: made.renderer = Create(window, -1, 0, vsync); break;
        case Step::Software: made.renderer = Create(window, DriverIndex("software"), SDL_RENDERER_SOFTWARE, vsync); break;
        case Step::Accelerated:
            // A probe that passed is already here and is used as it is; when the settings chose
            // this step, there was no probe and the renderer is made now.
            if (made.renderer == nullptr) made.renderer = Create(window, -1, SDL_RENDERER_ACCELERATED, vsync);
            break;
        case Step::Probe: break;  // decided above
    }
    // Chosen without a probe: what its OpenGL runs on is still worth a word.
    if (!facts.gl && DrawsThroughGl(made.renderer)) {
        const GlStrings gl = ReadGlStrings();
        made.reason += (IsSoftwareRasterizer(gl) ? "; its OpenGL runs on the processor: " : "; its OpenGL: ") + Describe(gl);
    }
    if (made.renderer == nullptr) {
        // Last resort, with any driver and no vsync. This too can fail, so the caller has to check
        // the renderer for null.
        made.renderer = SDL_CreateRenderer(window, -1, 0);
        made.reason += "; that renderer could not be made, so SDL's first";
    }
    return made;
}

}  // namespace engine
