#include "game/Localization/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/Platform/DeviceSettings.h"

namespace game {
namespace {

struct DeviceLanguageEntry {
    std::string_view code;  // ISO 639-1, lower case
    Languages language;
};

// BrazilianPortuguese, Malay and Persian are missing on purpose: a device in
// Brazilian Portuguese starts in Portuguese, one in Malay or Persian in English.
constexpr std::array kDeviceLanguages{
    DeviceLanguageEntry{"en", Languages::English},
    DeviceLanguageEntry{"fr", Languages::French},
    DeviceLanguageEntry{"it", Languages::Italian},
    DeviceLanguageEntry{"de", Languages::German},
    DeviceLanguageEntry{"es", Languages::Spanish},
    DeviceLanguageEntry{"pt", Languages::Portuguese},
    DeviceLanguageEntry{"ru", Languages::Russian},
    DeviceLanguageEntry{"ja", Languages::Japanese},
    DeviceLanguageEntry{"zh", Languages::ChineseSimplified},  // or Traditional, see FromLocale
    DeviceLanguageEntry{"ko", Languages::Korean},
    DeviceLanguageEntry{"tr", Languages::Turkish},
    DeviceLanguageEntry{"fi", Languages::Finnish},
    DeviceLanguageEntry{"vi", Languages::Vietnamese},
    DeviceLanguageEntry{"id", Languages::BahasaIndonesian},
    DeviceLanguageEntry{"in", Languages::BahasaIndonesian},  // the old code of Indonesian, still sent by some phones
};

// Regions whose Chinese is written in Traditional characters.
constexpr std::array<std::string_view, 3> kTraditionalChineseRegions{"tw", "hk", "mo"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool NamesALanguage(std::string_view locale) {
    const std::string lower = Lower(locale.substr(0, locale.find_first_of(".@")));
    return !lower.empty() && lower != "c" && lower != "posix";
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && NamesALanguage(value) ? std::string(value) : std::string();
}

std::string PlatformLocale() {
    const std::string locale = engine::DeviceSettings::PreferredLocale();
    return NamesALanguage(locale) ? locale : std::string();
}

}  // namespace

std::string DeviceLanguage::PreferredLocale() {
    // LC_ALL overrides every other locale setting where it is used (desktop
    // Unix); SDL reads the platform's own list everywhere else.
    if (std::string locale = Environment("LC_ALL"); !locale.empty()) return locale;
    if (std::string locale = PlatformLocale(); !locale.empty()) return locale;
    if (std::string locale = Environment("LC_MESSAGES"); !locale.empty()) return locale;
    return Environment("LANG");
}

Languages DeviceLanguage::FromLocale(std::string_view locale) {
    // "zh_TW.UTF-8@euro", "zh-Hant-HK", "pt-BR": language, then script or region.
    locale = locale.substr(0, locale.find_first_of(".@:"));
    std::vector<std::string> parts;
    while (true) {
        const std::size_t cut = locale.find_first_of("-_");
        parts.push_back(Lower(locale.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        locale.remove_prefix(cut + 1);
    }
    const auto entry = std::find_if(kDeviceLanguages.begin(), kDeviceLanguages.end(),
                                    [&](const DeviceLanguageEntry& e) { return e.code == parts.front(); });
    if (entry == kDeviceLanguages.end()) return Languages::English;
    if (entry->language != Languages::ChineseSimplified) return entry->language;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hant") return Languages::ChineseTraditional;
        if (parts[i] == "hans") return Languages::ChineseSimplified;
        if (std::find(kTraditionalChineseRegions.begin(), kTraditionalChineseRegions.end(), parts[i]) !=
            kTraditionalChineseRegions.end()) {
            return Languages::ChineseTraditional;
        }
    }
    return Languages::ChineseSimplified;
}

}  // namespace game
