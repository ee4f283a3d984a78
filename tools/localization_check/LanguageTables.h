#pragma once
// The ten language tables as the game knows them: each table's file, array
// field and key names come from the game's own localization classes, and
// loading and lookups go through the game's controller. The checker adds no
// list of its own that could drift from the game.

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {
class LocalizationController;
}

namespace tools {

struct LanguageTable {
    std::string_view asset;  // file name without ".json", e.g. "ResourceNamesObject"
    std::string_view arrayField;
    std::span<const std::string_view> keys;  // member names in value order: the rows
    // Loads the document into the controller's table the way the game does;
    // answers the game loader's fault count.
    std::function<int(game::LocalizationController&, const nlohmann::json&)> load;
    // The text of a row in the controller's current language, as the game
    // hands it to a label (Persian already prepared for display).
    std::function<std::string(const game::LocalizationController&, std::size_t row)> displayed;
};

const std::vector<LanguageTable>& LanguageTables();

// "Localization/ResourceNamesObject" -> "ResourceNamesObject".
constexpr std::string_view FileName(std::string_view assetPath) {
    return assetPath.substr(assetPath.rfind('/') + 1);
}

}  // namespace tools
