#pragma once
// The name of each language as its own speakers write it ("Français",
// "日本語", "فارسی"), for the language list: assets/ui/languages.json, by
// Languages member name. A missing or faulty entry is reported and shows
// the member's name, so the list is never blank.

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "game/UI/Menu/LaguageSelect.h"

namespace game {

class LanguageNames {
public:
    using Names = std::array<std::string, LaguageSelect::kLanguageCount>;

    static constexpr const char* kAssetPath = "ui/languages.json";

    static Names Load();
    // The names in a document of that form; place names it in diagnostics.
    static Names Read(const nlohmann::json& document, const std::string& place);
};

}  // namespace game
