#pragma once
// Opens a web address in the player's browser (SDL_OpenURL). Addresses come
// from the game's configuration files, never from what a player typed.
// Headless runs open nothing: they log the address, and lastOpened() keeps
// it, so scripts can check which page a button asked for. Only http and
// https addresses are opened.

#include <string>

namespace engine {

class UrlOpener {
public:
    // True when the address was handed to the browser (or, headless, logged).
    static bool Open(const std::string& url);
    static const std::string& lastOpened() { return sLastOpened; }

private:
    static inline std::string sLastOpened;
};

}  // namespace engine
