/*
 * Asks SDL for the user's first preferred locale and turns off the screen saver.
 */
#include "engine/Platform/DeviceSettings.h"

#include <SDL.h>

namespace engine {

std::string DeviceSettings::PreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return {};
    std::string locale;
    if (locales[0].language != nullptr) {
        locale = locales[0].language;
        if (locales[0].country != nullptr) locale += std::string("_") + locales[0].country;
    }
    // The strings belong to SDL's allocation, so they are copied before it is freed.
    SDL_free(locales);
    return locale;
}

void DeviceSettings::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace engine
