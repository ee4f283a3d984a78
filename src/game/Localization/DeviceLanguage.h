#pragma once
// The device's language, for the first start, before the player has chosen
// one. Each game language lists the device languages that select it; a few
// (Brazilian Portuguese, Malay, Persian) are only ever the player's choice,
// and every device language not listed starts the game in English.

#include <string>
#include <string_view>

#include "game/Localization/Languages.h"

namespace game {

class DeviceLanguage {
public:
    // The device's preferred locale ("pt_BR", "zh-Hant-TW", "fr"): LC_ALL when
    // it is set, else the platform's first preferred locale, else
    // LC_MESSAGES or LANG. Empty when none names a language ("C", "POSIX").
    static std::string PreferredLocale();

    // The game language a device locale selects. Chinese is Traditional for
    // the Hant script and for Taiwan, Hong Kong and Macau, else Simplified.
    static Languages FromLocale(std::string_view locale);
};

}  // namespace game
