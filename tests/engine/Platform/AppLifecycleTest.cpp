#include "engine/Platform/AppLifecycle.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Platform/Platform.h"

namespace engine {
namespace {

void Push(std::uint32_t type) {
    SDL_Event event{};
    event.type = type;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The operating system's moves to the background and back reach the game
// once each, whichever of its two notices (will / did) arrive.
TEST(AppLifecycleTest, BackgroundAndForegroundAreAnnouncedOncePerMove) {
    PlatformOptions options;
    options.headless = true;
    Platform platform(options);
    int away = 0;
    int back = 0;
    Subscription awaySubscription = AppLifecycle::OnEnterBackground.Subscribe([&] { ++away; });
    Subscription backSubscription = AppLifecycle::OnEnterForeground.Subscribe([&] { ++back; });

    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_DIDENTERBACKGROUND);
    platform.PumpEvents();
    EXPECT_TRUE(AppLifecycle::inBackground());
    EXPECT_EQ(away, 1);
    EXPECT_EQ(back, 0);

    Push(SDL_APP_WILLENTERFOREGROUND);
    EXPECT_TRUE(AppLifecycle::inBackground()) << "only the arrival counts as back";
    platform.PumpEvents();
    Push(SDL_APP_DIDENTERFOREGROUND);
    platform.PumpEvents();
    EXPECT_FALSE(AppLifecycle::inBackground());
    EXPECT_EQ(away, 1);
    EXPECT_EQ(back, 1);
}

}  // namespace
}  // namespace engine
