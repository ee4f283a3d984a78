/*
 * Turns the settings file into a SettingsConfig and hands out one shared copy. Get loads the file
 * on its first call and passes the document to Read, which starts from the defaults and replaces
 * what the document gives in usable form. Read takes any document, so it can be called without the
 * file.
 */
#include "game/UI/Menu/SettingsConfig.h"

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "game/Core/EnumNames.h"
#include "game/Core/JsonReader.h"

namespace game {
namespace {

constexpr const char* kFile = "scenes/settings.json";

// rfind with position 0 can match at the very start only, so this is a prefix test. It is
// case-sensitive and does not look at what follows the prefix.
bool IsWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

}  // namespace

SettingsConfig SettingsConfig::Read(const nlohmann::json& document, const std::string& place) {
    SettingsConfig config;
    if (!document.is_object()) {
        engine::Log::Warning(place, " is not an object; the settings keep their defaults");
        return config;
    }
    JsonReader reader(document, place, JsonReader::Rules::Content);
    reader.String("buttonClick", config.buttonClick);
    reader.Int("rateAfterDays", config.rateAfterDays, 0);
    reader.String("store", config.store);
    if (!config.store.empty() && !IsWebAddress(config.store)) {
        engine::Log::Warning(place, ".store is no web address; the rate button opens nothing");
        config.store.clear();
    }
    if (document.contains("resolutions") && document["resolutions"].is_array()) {
        // Collected apart from config.resolutions, so that the defaults survive until a usable
        // mode has been found.
        std::vector<engine::DisplayMode> modes;
        for (const nlohmann::json& entry : document["resolutions"]) {
            engine::DisplayMode mode;
            if (entry.is_object() && entry.value("width", 0) > 0 && entry.value("height", 0) > 0) {
                mode.width = entry.value("width", 0);
                mode.height = entry.value("height", 0);
                // The refresh rate may be missing and is then 0; width and height must be above 0.
                mode.refreshRate = entry.value("refreshRate", 0);
                modes.push_back(mode);
            } else {
                engine::Log::Warning(place, ".resolutions holds ", entry.dump(), ", which is no display mode");
            }
        }
        // The list replaces the defaults as a whole: one good entry leaves one mode, while none
        // leaves the two defaults.
        if (!modes.empty()) config.resolutions = std::move(modes);
    }
    if (document.contains("links") && document["links"].is_array()) {
        for (const nlohmann::json& entry : document["links"]) {
            SettingsLink link;
            // Presence and type are tested before the name is looked up; a missing, non-text or
            // unknown role leaves this empty.
            const std::optional<InterfaceElements> role =
                entry.is_object() && entry.contains("role") && entry["role"].is_string()
                    ? EnumFromName<InterfaceElements>(entry["role"].get<std::string>())
                    : std::nullopt;
            // is_object has to come first: value() throws on anything that is not an object.
            if (!entry.is_object() || !role || !entry.value("name", std::string()).size() ||
                !IsWebAddress(entry.value("url", std::string()))) {
                engine::Log::Warning(place, ".links holds ", entry.dump(), ", which is no link (name, role, text, url)");
                continue;
            }
            link.name = entry["name"].get<std::string>();
            link.role = *role;
            link.url = entry["url"].get<std::string>();
            // Without a text of its own the button shows the address.
            link.text = entry.value("text", link.url);
            config.links.push_back(std::move(link));
        }
    }
    return config;
}

const SettingsConfig& SettingsConfig::Get() {
    // Filled once, on the first call; later changes to the file are not seen while the program
    // runs.
    static const SettingsConfig config = [] {
        const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kFile);
        if (!document) {
            engine::Log::Warning(kFile, " is missing; the settings keep their defaults");
            return SettingsConfig{};
        }
        return Read(*document, kFile);
    }();
    return config;
}

std::string SettingsConfig::Url(const std::string& name) const {
    // With two links of the same name the first one wins.
    for (const SettingsLink& link : links) {
        if (link.name == name) return link.url;
    }
    return {};
}

}  // namespace game
