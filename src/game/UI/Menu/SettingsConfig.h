#pragma once
// The settings screens' content, read from assets/scenes/settings.json: the
// display modes offered when the platform reports none (headless runs), the
// day after which the rate-the-game button shows, the toggles' click, the
// store page and the about page's addresses, each with the credit it stands
// under and the text its button shows. Faulty entries are reported and left
// out; a missing file leaves the defaults. (The store build switch is the
// games service's: TurnOffPlayStore.)

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Platform/Display.h"
#include "game/Localization/InterfaceElements.h"

namespace game {

struct SettingsLink {
    std::string name;  // the button's object name: Website, Facebook, Twitter, CreditPage1, CreditPage2
    InterfaceElements role = InterfaceElements::DEVELOPED_BY;
    std::string text;  // shown on the button (an address or a handle: the same in every language)
    std::string url;
};

struct SettingsConfig {
    std::string buttonClick = "event:/UI/Click";
    int rateAfterDays = 6;
    std::vector<engine::DisplayMode> resolutions{{1920, 1080, 60}, {1280, 720, 60}};
    std::string store;
    std::vector<SettingsLink> links;

    static const SettingsConfig& Get();
    static SettingsConfig Read(const nlohmann::json& document, const std::string& place);
    // The address of the about link of that name ("" when there is none).
    std::string Url(const std::string& name) const;
};

}  // namespace game
