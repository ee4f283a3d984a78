#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/Core/Log.h"
#include "engine/Platform/Display.h"
#include "engine/Platform/Platform.h"
#include "engine/UI/Canvas.h"

namespace {

// A windowed platform on SDL's dummy video driver (the tests' environment)
// gives the canvases the window's pixel size and the safe-area insets on
// start, and again when the window changes size; Display lists its modes.
TEST(ScreenMetricsTest, TheCanvasLearnsTheWindowOnStartAndOnResize) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    engine::Canvas::ClearScreenMetrics();
    ::setenv("HEARTHGLOW_SAFE_AREA", "44,0,44,21", 1);
    {
        engine::PlatformOptions options;
        options.windowSize = {640, 360};
        engine::Platform platform(options);
        ASSERT_TRUE(platform.ok()) << SDL_GetError();
        engine::ScreenMetrics metrics = engine::Canvas::screenMetrics();
        EXPECT_EQ(metrics.size.width, 640);
        EXPECT_EQ(metrics.size.height, 360);
        EXPECT_EQ(metrics.safeArea, (engine::Insets{44.0f, 0.0f, 44.0f, 21.0f}));
        EXPECT_FALSE(engine::Display::Modes().empty()) << "the dummy display reports its mode";

        SDL_SetWindowSize(platform.window()->sdl(), 800, 600);
        for (int i = 0; i < 5; ++i) platform.PumpEvents();
        metrics = engine::Canvas::screenMetrics();
        EXPECT_EQ(metrics.size.width, 800);
        EXPECT_EQ(metrics.size.height, 600);
    }
    ::unsetenv("HEARTHGLOW_SAFE_AREA");
    engine::Canvas::ClearScreenMetrics();
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

}  // namespace
