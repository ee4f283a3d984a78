#include "engine/Platform/Platform.h"

#include "engine/Core/Log.h"
#include "engine/Platform/AppLifecycle.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"

namespace engine {

Platform::Platform(PlatformOptions options) : mOptions(std::move(options)) {
    if (sCurrent != nullptr) Log::Warning("a second platform was created; it replaces the first");
    sCurrent = this;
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
            if (mWindow) mRenderer = Renderer::CreateForWindow(*mWindow, mOptions.vsync);
            mOk = mWindow && mRenderer;
            if (mOk) RefreshPointerScale();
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
    const PixelSize pixels = mRenderer ? mRenderer->outputSize() : mWindow->drawableSize();
    if (points.width > 0 && points.height > 0) {
        mInput->SetPointerScale(static_cast<float>(pixels.width) / points.width,
                                static_cast<float>(pixels.height) / points.height);
    }
}

void Platform::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The art follows: sprites ask for their new pixel sizes at the next draw.
            RefreshPointerScale();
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
