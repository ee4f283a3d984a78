/*
 * Turns the HUD's JSON file into a HudLayout. Load starts from a struct holding its defaults and
 * passes its fields one by one, by reference, to Reader, which overwrites a field only when the
 * file has a value of a fitting type. So a partial file still gives a complete layout, and callers
 * need no error path. Whether the developer button shows is settled later, from the loaded flag
 * together with the build type and the environment.
 */
#include "game/Scenes/HudLayout.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"
#include "game/World/WorldLayout.h"

namespace game {
namespace {

constexpr const char* kPlace = "scenes/hud.json";

// Keeps only a reference to the document, so the document must outlive the reader; in Load both
// are locals, and the document is declared first.
class Reader {
public:
    explicit Reader(const nlohmann::json& document) : mDocument(document) {}

    // group empty: a key of the document itself.
    template <typename T>
    void Read(std::string_view group, const char* key, T& field) const {
        const nlohmann::json* object = &mDocument;
        if (!group.empty()) {
            auto found = mDocument.find(std::string(group));
            if (found == mDocument.end()) return;
            object = &*found;
        }
        if (!object->is_object()) return;
        auto value = object->find(key);
        if (value == object->end()) return;
        // The field's C++ type decides at compile time which JSON type is accepted. Whole numbers
        // count as numbers, so 300 fills a float as 300.0. A successful branch returns at once,
        // which is what keeps it from reaching the warning at the end.
        if constexpr (std::is_same_v<T, float>) {
            if (value->is_number()) return void(field = value->get<float>());
        } else if constexpr (std::is_same_v<T, bool>) {
            if (value->is_boolean()) return void(field = value->get<bool>());
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value->is_string()) return void(field = value->get<std::string>());
        } else if constexpr (std::is_same_v<T, engine::Color>) {
            // A string that ParseColor rejects falls through to the same warning as a value that
            // is no string.
            if (value->is_string() && WorldLayout::ParseColor(value->get<std::string>(), field)) return;
        }
        // Reached only when the key exists but no branch took its value; the group and key are
        // joined as in "tabs.width".
        engine::Log::Warning(kPlace, ": ", group, group.empty() ? "" : ".", key, " has the wrong type; kept at its default");
    }

private:
    const nlohmann::json& mDocument;
};

}  // namespace

HudLayout HudLayout::Load() {
    HudLayout layout;
    const std::optional<nlohmann::json> document = engine::Assets::LoadJson(kPlace);
    if (!document || !document->is_object()) return layout;
    const Reader read(*document);
    read.Read("", "margin", layout.margin);
    read.Read("tabs", "width", layout.tabWidth);
    read.Read("tabs", "height", layout.tabHeight);
    read.Read("tabs", "spacing", layout.tabSpacing);
    read.Read("tabs", "fontSize", layout.tabFontSize);
    read.Read("panels", "height", layout.panelHeight);
    read.Read("panels", "maxWidth", layout.panelMaxWidth);
    read.Read("panels", "gap", layout.panelGap);
    read.Read("resourceBar", "entryWidth", layout.entryWidth);
    read.Read("resourceBar", "entryHeight", layout.entryHeight);
    read.Read("resourceBar", "icon", layout.iconSize);
    read.Read("resourceBar", "spacing", layout.barSpacing);
    read.Read("resourceBar", "padding", layout.barPadding);
    read.Read("resourceBar", "fontSize", layout.barFontSize);
    read.Read("resourceBar", "nameFontSize", layout.nameFontSize);
    read.Read("messageLine", "height", layout.messageHeight);
    read.Read("messageLine", "maxWidth", layout.messageMaxWidth);
    read.Read("messageLine", "fontSize", layout.messageFontSize);
    read.Read("messageLine", "gap", layout.messageGap);
    read.Read("pauseButton", "size", layout.pauseSize);
    read.Read("savingSign", "size", layout.savingSize);
    read.Read("menu", "width", layout.menuWidth);
    read.Read("menu", "buttonWidth", layout.menuButtonWidth);
    read.Read("menu", "titleSize", layout.menuTitleSize);
    read.Read("menu", "textSize", layout.menuTextSize);
    read.Read("floatingText", "fontSize", layout.floatingTextSize);
    read.Read("", "damageFlash", layout.damageFlash);
    read.Read("sounds", "tabClick", layout.tabClick);
    read.Read("sounds", "buttonClick", layout.buttonClick);
    read.Read("sounds", "menuButtonClick", layout.menuButtonClick);
    read.Read("sounds", "messageLetter", layout.messageLetter);
    read.Read("", "developerButton", layout.developerButton);
    return layout;
}

bool HudLayout::ShowsDeveloperButton() const {
#ifndef NDEBUG
    return true;
#else
    // getenv gives null for an unset variable, and a string_view must not be built from null, so
    // the null test comes first. Only the exact text "1" counts; "true" does not.
    const char* flag = std::getenv("HEARTHGLOW_DEVELOPER");
    return developerButton || (flag != nullptr && std::string_view(flag) == "1");
#endif
}

}  // namespace game
