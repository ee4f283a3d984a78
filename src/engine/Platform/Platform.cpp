#include "engine/Platform/Platform.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Core/Log.h"
#include "engine/Platform/AppLifecycle.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/UI/Canvas.h"

namespace engine {

Platform::Platform(PlatformOptions options) : mOptions(std::move(options)) {
    if (sCurrent != nullptr) Log::Warning("a second platform was created; it replaces the first");
    sCurrent = this;
    // Headless, SDL would look for newly plugged game controllers at every
    // frame (a system call each, at thousands of frames a second); the only
    // pad a headless run has is the console's virtual one, so PumpEvents
    // updates the controllers itself, and only while one is open.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, mOptions.headless ? "0" : "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) Log::Error("cannot start SDL's events: ", SDL_GetError());
    mInput = std::make_unique<InputDevices>();
    if (!mOptions.headless) {
        // The renderer follows the device (RendererChoice): SDL's software
        // renderer where OpenGL would run on the processor, whose window
        // surface is a plain picture (no framebuffer drawn through OpenGL).
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error("cannot start the video system: ", SDL_GetError());
            mOk = false;
        } else {
            mVideoStarted = true;
            mWindow = Window::Create(mOptions.title, mOptions.windowSize);
            if (mWindow) mRenderer = Renderer::CreateForWindow(*mWindow, mOptions.vsync, mOptions.renderer);
            mOk = mWindow && mRenderer;
            if (mOk) {
                RefreshPointerScale();
                RefreshScreenMetrics();
            }
        }
    }
    // Headless runs have no audio device unless asked (--audio): silence, no diagnostic.
    mAudio = AudioSystem::Create(/*wantDevice=*/!mOptions.headless || mOptions.audio);
}

Platform::~Platform() {
    mInput.reset();
    mAudio.reset();
    mRenderer.reset();
    mWindow.reset();
    if (mVideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (sCurrent == this) sCurrent = nullptr;
}

Renderer* Platform::renderer() {
    if (!mRenderer && mOptions.headless) mRenderer = Renderer::CreateOffscreen(mOptions.windowSize);
    return mRenderer.get();
}

void Platform::RefreshPointerScale() {
    if (!mWindow) return;
    const PixelSize points = mWindow->size();
    // The window's own pixel size: the renderer's output size is only brought
    // up to date at its next frame, so at a size change it is still the old
    // one and clicks would be scaled by the previous window.
    const PixelSize pixels = mWindow->drawableSize();
    if (points.width > 0 && points.height > 0) {
        mInput->SetPointerScale(static_cast<float>(pixels.width) / points.width,
                                static_cast<float>(pixels.height) / points.height);
    }
}

void Platform::RefreshScreenMetrics() {
    if (!mWindow) return;
    ScreenMetrics metrics;
    const PixelSize points = mWindow->size();
    // The drawable's size: the renderer's own output follows it only at its next frame.
    metrics.size = mWindow->drawableSize();
    // SDL reports the display's density in points; the canvas lays out pixels.
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(mWindow->sdl());
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && points.width > 0) {
        metrics.dpi = dpi * static_cast<float>(metrics.size.width) / static_cast<float>(points.width);
    }
    metrics.safeArea = SafeAreaInsets();
    Canvas::SetScreenMetrics(metrics);
    Log::Debug("screen ", metrics.size.width, "x", metrics.size.height, " at ", metrics.dpi, " dpi, safe area ",
               metrics.safeArea.left, ",", metrics.safeArea.top, ",", metrics.safeArea.right, ",", metrics.safeArea.bottom);
}

Insets Platform::SafeAreaInsets() {
    // Desktop windows have no notch or rounded corners. HEARTHGLOW_SAFE_AREA
    // ("left,top,right,bottom" in pixels) stands in for a phone's insets, so
    // the layout around them can be tried on a desktop.
    Insets insets{};
    if (const char* value = std::getenv("HEARTHGLOW_SAFE_AREA")) {
        float parts[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        if (std::sscanf(value, "%f,%f,%f,%f", &parts[0], &parts[1], &parts[2], &parts[3]) == 4 && parts[0] >= 0.0f &&
            parts[1] >= 0.0f && parts[2] >= 0.0f && parts[3] >= 0.0f) {
            insets = {parts[0], parts[1], parts[2], parts[3]};
        } else {
            Log::Warning("HEARTHGLOW_SAFE_AREA is not \"left,top,right,bottom\"; no insets");
        }
    }
    return insets;
}

void Platform::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The art follows: sprites ask for their new pixel sizes at the next draw.
            RefreshPointerScale();
            RefreshScreenMetrics();
            if (mRenderer) mRenderer->RedrawAll();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            // What the window showed may be gone: the next frame is drawn whole.
            if (mRenderer) mRenderer->RedrawAll();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: mInput->ReleaseAll(); break;
        default: break;
    }
}

bool Platform::HandleLifecycleEvent(std::uint32_t type) {
    switch (type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            mInput->ReleaseAll();
            mAudio->backend().SetPaused(true);
            AppLifecycle::SetInBackground(true);
            return true;
        case SDL_APP_WILLENTERFOREGROUND: return true;
        case SDL_APP_DIDENTERFOREGROUND:
            mAudio->backend().SetPaused(false);
            AppLifecycle::SetInBackground(false);
            return true;
        case SDL_APP_TERMINATING:
            if (Engine::Exists()) Engine::Get().Quit();
            return true;
        default: return false;
    }
}

void Platform::PumpEvents() {
    if (mOptions.headless) {
        Gamepads& pads = mInput->gamepads();
        if (pads.virtualAttached() || pads.openCount() > 0) SDL_JoystickUpdate();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            if (Engine::Exists()) Engine::Get().Quit();
            continue;
        }
        if (HandleLifecycleEvent(event.type)) continue;
        if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
            continue;
        }
        if (mWindow && mWindow->HandleShortcut(event)) continue;
        mInput->Handle(event);
    }
    if (mVideoStarted && Input::cursorHidden() != mCursorHidden) {
        mCursorHidden = Input::cursorHidden();
        SDL_ShowCursor(mCursorHidden ? SDL_DISABLE : SDL_ENABLE);
    }
}

void Platform::EndFrame(float seconds) { mAudio->Update(seconds); }

void Platform::Render(const SceneManager& scenes) {
    if (!mRenderer || mOptions.headless) return;
    mRenderer->RenderFrame(scenes);
    mRenderer->Present();
}

}  // namespace engine
