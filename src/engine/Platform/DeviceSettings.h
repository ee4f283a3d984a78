#pragma once
// What the game asks of the device outside its window: the user's
// preferred language, and that the screen stay awake while the game runs.

#include <string>

namespace engine {

class DeviceSettings {
public:
    // The platform's first preferred locale as "language" or
    // "language_COUNTRY" ("pt_BR", "fr"); empty when the platform names none.
    static std::string PreferredLocale();
    // The screen neither dims nor locks while the game runs.
    static void KeepScreenAwake();
};

}  // namespace engine
