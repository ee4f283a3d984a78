#pragma once
// The game's platform: SDL started for what the run needs, the window and
// its renderer (or, headless, an off-screen renderer made on first use),
// the audio system (a device, or silence), and the input devices. It runs
// around each engine frame:
//
//   PumpEvents()   before the frame: SDL events to Input (and quit, the
//                  fullscreen keys, window size changes, gamepad plugging)
//   EndFrame(dt)   after the frame: audio volumes and voices
//   Render(scenes) windows: draws and presents the frame
//
// Exactly one Platform exists while the game runs; Current() finds it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Audio/AudioSystem.h"
#include "engine/Input/InputDevices.h"
#include "engine/Render/Renderer.h"
#include "engine/Platform/Window.h"
#include "engine/UI/UIGeometry.h"

namespace engine {

class SceneManager;

struct PlatformOptions {
    bool headless = false;
    bool audio = false;  // headless: open an audio device anyway (windows always do)
    std::string title = "Hearthglow";
    PixelSize windowSize{1280, 720};
    bool vsync = true;
    RendererSetting renderer = RendererSetting::Automatic;  // the window's (the video settings)
};

class Platform {
public:
    explicit Platform(PlatformOptions options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform* Current() { return sCurrent; }

    // False when a window was wanted and could not be made.
    bool ok() const { return mOk; }
    bool headless() const { return mOptions.headless; }

    void PumpEvents();
    void EndFrame(float seconds);
    void Render(const SceneManager& scenes);

    // The renderer; headless, an off-screen one is made on first use
    // (nullptr only if even that failed).
    Renderer* renderer();
    Window* window() { return mWindow.get(); }
    AudioSystem& audio() { return *mAudio; }
    InputDevices& input() { return *mInput; }

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    // Going to the background and back; true when the event was one of those.
    bool HandleLifecycleEvent(std::uint32_t type);
    void RefreshPointerScale();
    // The screen's pixel size, density and safe-area insets, for the
    // interface's canvases (the touch-target rule needs the density).
    void RefreshScreenMetrics();
    static Insets SafeAreaInsets();

    static inline Platform* sCurrent = nullptr;
    PlatformOptions mOptions;
    bool mOk = true;
    bool mVideoStarted = false;
    bool mCursorHidden = false;
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<Renderer> mRenderer;
    std::unique_ptr<AudioSystem> mAudio;
    std::unique_ptr<InputDevices> mInput;
};

}  // namespace engine
