/*
 * Checks that a window's fullscreen state follows its keyboard shortcuts and is carried through
 * the preference store to the next window. Key events are built by hand and passed straight to the
 * window, so no event queue is involved.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Core/Log.h"
#include "engine/Platform/Window.h"
#include "engine/Storage/PreferenceStore.h"

namespace {

// Runs on SDL's dummy video driver (the tests' environment): a real SDL
// window without a display.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        // A value left in the store would make the first window start fullscreen.
        engine::PreferenceStore::Get().DeleteKey(engine::Window::kFullscreenKey);
        // ASSERT macros can't be used in a constructor, so the result is kept for the test to
        // assert and for the destructor to balance.
        mVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    ~WindowTest() override {
        // The member would otherwise outlive this body and destroy its window after SDL's video
        // had quit.
        mWindow.reset();
        if (mVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        engine::PreferenceStore::Get().DeleteKey(engine::Window::kFullscreenKey);
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }
    static SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        return event;
    }
    bool mVideo = false;
    std::unique_ptr<engine::Window> mWindow;
};

TEST_F(WindowTest, F11AndAltEnterToggleFullscreenAndTheChoiceIsRemembered) {
    ASSERT_TRUE(mVideo) << SDL_GetError();
    mWindow = engine::Window::Create("Test", {320, 240});
    ASSERT_TRUE(mWindow);
    EXPECT_FALSE(mWindow->fullscreen());
    EXPECT_FALSE(mWindow->HandleShortcut(Key(SDLK_RETURN))) << "Enter alone is a game key";

    EXPECT_TRUE(mWindow->HandleShortcut(Key(SDLK_F11)));
    EXPECT_TRUE(mWindow->fullscreen());
    EXPECT_EQ(engine::PreferenceStore::Get().GetInt(engine::Window::kFullscreenKey), 1);

    EXPECT_TRUE(mWindow->HandleShortcut(Key(SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(mWindow->fullscreen());
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PreferenceStore::Get().GetInt(engine::Window::kFullscreenKey, -1), 0);

    // A new window starts as the player left it.
    engine::PreferenceStore::Get().SetInt(engine::Window::kFullscreenKey, 1);
    // The second window is created before the assignment destroys the first, so both exist
    // briefly.
    mWindow = engine::Window::Create("Test", {320, 240});
    ASSERT_TRUE(mWindow);
    EXPECT_TRUE(mWindow->fullscreen());
}

}  // namespace
