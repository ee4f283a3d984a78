/*
 * Checks an address's scheme, records it, then logs it or hands it to SDL, depending on whether
 * the run has a window platform.
 */
#include "engine/Platform/UrlOpener.h"

#include <SDL.h>

#include "engine/Core/Log.h"
#include "engine/Platform/Platform.h"

namespace engine {

bool UrlOpener::Open(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warning("not opening \"", url, "\": only http and https addresses are opened");
        return false;
    }
    sLastOpened = url;
    const Platform* platform = Platform::Current();
    if (platform == nullptr || platform->headless()) {
        Log::Info("open address (headless, not opened): ", url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open ", url, ": ", SDL_GetError());
        return false;
    }
    Log::Info("opened address: ", url);
    return true;
}

}  // namespace engine
