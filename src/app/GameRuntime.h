#pragma once
// The running game, with or without a window: the engine, the preference
// store, the logger's and analytics' files in the data directory, the seeded
// random source and the scene catalog, started in the boot scene.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Platform/Platform.h"
#include "engine/Storage/PreferenceStore.h"

namespace app {

// The preference that turns the log's debug lines on (int 1), as --verbose does.
inline constexpr const char* kVerboseLogKey = "verboseLog";

struct RuntimeOptions {
    bool headless = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::filesystem::path dataDir;
    float frameTime = 1.0f / 60.0f;  // headless: every frame's unscaled time
    bool audio = false;              // headless: open the audio device anyway (windows always do)
    bool realtime = false;           // headless: a frame never ends before its time on the clock
    bool verbose = false;            // debug lines in the log (also the preference kVerboseLogKey)
};

class GameRuntime {
public:
    explicit GameRuntime(RuntimeOptions options);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    engine::Engine& engine() { return *mEngine; }
    engine::PreferenceStore& prefs() { return *mPrefs; }
    // The window or off-screen renderer, audio and input devices.
    engine::Platform& platform() { return *mPlatform; }
    const RuntimeOptions& options() const { return mOptions; }

    // Runs one frame that lasted frameTime seconds.
    void Step(float frameTime);

private:
    RuntimeOptions mOptions;
    std::unique_ptr<engine::PreferenceStore> mPrefs;
    // Made before the engine, so that scenes find audio and input at Awake,
    // and destroyed after it.
    std::unique_ptr<engine::Platform> mPlatform;
    std::unique_ptr<engine::Engine> mEngine;
    std::chrono::steady_clock::time_point mClockStart = std::chrono::steady_clock::now();
    double mRunSeconds = 0.0;
};

}  // namespace app
