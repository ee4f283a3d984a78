/*
 * Wraps an SDL window, owning it from creation to destruction, and keeps its fullscreen state in
 * step with the stored preference. Startup, the shortcut keys and outside callers all change that
 * state through SetFullscreen.
 */
#include "engine/Platform/Window.h"

#include "engine/Core/Log.h"
#include "engine/Storage/PreferenceStore.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const std::string& title, PixelSize size) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::Error("cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<Window> result(new Window(window));
    if (PreferenceStore::Get().GetInt(kFullscreenKey, 0) != 0) result->SetFullscreen(true);
    return result;
}

Window::~Window() { SDL_DestroyWindow(mWindow); }

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(mWindow, &size.width, &size.height);
    return size;
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    // On a display scaled by two, a 1280x720 window gives 2560x1440 here.
    SDL_GetWindowSizeInPixels(mWindow, &size.width, &size.height);
    return size;
}

void Window::SetFullscreen(bool fullscreen) {
    // Desktop fullscreen keeps the display mode: no flicker, no mode switch.
    if (SDL_SetWindowFullscreen(mWindow, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("cannot ", fullscreen ? "enter" : "leave", " fullscreen: ", SDL_GetError());
        return;
    }
    // Reached only once SDL has accepted the change, so a failure leaves both the flag and the
    // preference as they were.
    mFullscreen = fullscreen;
    PreferenceStore& store = PreferenceStore::Get();
    // Restoring fullscreen at startup finds the value already stored and skips the save.
    if (store.GetInt(kFullscreenKey, 0) != (fullscreen ? 1 : 0)) {
        store.SetInt(kFullscreenKey, fullscreen ? 1 : 0);
        store.Save();
    }
}

bool Window::HandleShortcut(const SDL_Event& event) {
    // Key repeats are ignored, otherwise holding F11 would keep toggling.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
    if (key != SDLK_F11 && !altEnter) return false;
    SetFullscreen(!mFullscreen);
    return true;
}

}  // namespace engine
