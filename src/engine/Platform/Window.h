#pragma once
// The game's window: resizable, drawn at the display's full pixel density
// (high-DPI), with a fullscreen toggle on F11 and Alt+Enter. The choice is
// kept in the preference store under "Fullscreen" and restored at start.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/Render/RenderTypes.h"

namespace engine {

class Window {
public:
    static std::unique_ptr<Window> Create(const std::string& title, PixelSize size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return mWindow; }
    // In window points (what mouse events use) and in drawable pixels.
    PixelSize size() const;
    PixelSize drawableSize() const;

    bool fullscreen() const { return mFullscreen; }
    void SetFullscreen(bool fullscreen);
    // Handles the fullscreen keys; true when the event was one.
    bool HandleShortcut(const SDL_Event& event);

    static constexpr const char* kFullscreenKey = "Fullscreen";

private:
    explicit Window(SDL_Window* window) : mWindow(window) {}

    SDL_Window* mWindow;
    bool mFullscreen = false;
};

}  // namespace engine
