/*
 * Brings up the process-wide services and the engine, advances the game frame by frame, and takes
 * it all down again. The constructor settles logging, preferences and the random seed before it
 * creates the platform and then the engine, whose boot scene loads last. Step runs events, engine,
 * screenshot and platform in that order.
 */
#include "app/GameRuntime.h"

#include <random>
#include <system_error>
#include <thread>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Render/ScreenCapture.h"
#include "engine/Services/Analytics.h"
#include "engine/Storage/SafeFile.h"
#include "game/Scenes/SceneCatalog.h"
#include "game/UI/Menu/VideoController.h"

namespace app {

GameRuntime::GameRuntime(RuntimeOptions options) : mOptions(std::move(options)) {
    if (!mOptions.dataDir.empty()) {
        std::string error;
        // A folder that cannot be made is logged and start-up goes on.
        if (!engine::CreatePrivateDirectories(mOptions.dataDir, error)) engine::Log::Error(error);
        engine::Log::SetFile(mOptions.dataDir / "hearthglow.log");
        engine::Analytics::SetFile(mOptions.dataDir / "analytics.jsonl");
        engine::ScreenCapture::SetFolder(mOptions.dataDir);
        mPrefs = std::make_unique<engine::PreferenceStore>(mOptions.dataDir / "preferences.json");
        engine::Log::Info("content from '", engine::Assets::Root().string(), "'");
    } else {
        mPrefs = std::make_unique<engine::PreferenceStore>();
    }
    const bool verbose = mOptions.verbose || mPrefs->GetInt(kVerboseLogKey, 0) == 1;
    engine::Log::SetLevel(verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    // Headless runs replay exactly: without --seed they still use a fixed seed.
    std::uint64_t seed = mOptions.seed;
    // One draw fills 32 bits, so two make the 64-bit seed, the first as its upper half.
    if (!mOptions.seedGiven && !mOptions.headless) seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) | std::random_device{}();
    engine::Random::Seed(seed);

    engine::PlatformOptions platformOptions;
    platformOptions.headless = mOptions.headless;
    platformOptions.audio = mOptions.audio;
    const std::string renderer = mPrefs->GetString(game::VideoController::kRendererPreference, "auto");
    // An unknown name leaves platformOptions.renderer at its default, so a bad preference does not
    // stop the start.
    if (const auto setting = engine::ParseRendererSetting(renderer)) {
        platformOptions.renderer = *setting;
    } else {
        engine::Log::Warning("the stored renderer '", renderer, "' is none of auto, accelerated, software: auto");
    }
    mPlatform = std::make_unique<engine::Platform>(platformOptions);
    mEngine = std::make_unique<engine::Engine>();
    game::RegisterScenes(mEngine->scenes());
    mEngine->scenes().LoadSceneNow(game::kBootScene);
}

// The log file is detached after the engine and platform are gone, so messages from their teardown
// can still reach it.
GameRuntime::~GameRuntime() {
    mEngine.reset();
    mPlatform.reset();
    engine::Log::SetFile({});
    engine::Analytics::SetFile({});
    engine::ScreenCapture::SetFolder({});
    engine::ScreenCapture::Reset();
}

void GameRuntime::Step(float frameTime) {
    mPlatform->PumpEvents();
    mEngine->Frame(frameTime);
    // A screenshot asked for during the frame shows the whole frame, at the
    // size of the output (the window's, or headless the off-screen picture's).
    if (engine::ScreenCapture::pending()) {
        if (engine::Renderer* renderer = mPlatform->renderer()) {
            engine::PixelSize size = renderer->outputSize();
            if (size.width <= 0 || size.height <= 0) size = {1280, 720};
            (void)engine::ScreenCapture::TakePending(*renderer, mEngine->scenes(), size);
        } else {
            // Without a renderer the request is dropped, or it would stay pending into later
            // frames.
            engine::ScreenCapture::Reset();
        }
    }
    mPlatform->EndFrame(frameTime);
    if (mOptions.realtime) {
        // The sound plays at the clock's pace; the frames wait for it.
        mRunSeconds += frameTime;
        // Waiting for a deadline counted from mClockStart keeps small delays from adding up: at
        // 1/60 second a frame, frame 120 ends no earlier than 2 seconds after that start, and a
        // late frame does not wait.
        std::this_thread::sleep_until(mClockStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                        std::chrono::duration<double>(mRunSeconds)));
    }
}

}  // namespace app
