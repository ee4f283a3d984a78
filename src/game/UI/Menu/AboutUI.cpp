/*
 * Looks the name up in the settings and opens the address found; an empty one only logs a warning,
 * and no browser starts.
 */
#include "game/UI/Menu/AboutUI.h"

#include "engine/Core/Log.h"
#include "engine/Platform/UrlOpener.h"
#include "game/UI/Menu/SettingsConfig.h"

namespace game {

void AboutUI::Open(const std::string& name) {
    const std::string address = SettingsConfig::Get().Url(name);
    if (address.empty()) {
        engine::Log::Warning("about: no address is configured for ", name);
        return;
    }
    engine::UrlOpener::Open(address);
}

}  // namespace game
