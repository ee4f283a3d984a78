#pragma once
// The names of the villagers' levels of hunger, in every language: the table
// "Localization/HungerNamesObject" (see LocalizationTable for its layout and checks). Read-only
// once loaded.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationTable.h"
#include "game/Core/Hunger.h"

namespace game {

class HungerLocalization {
public:
    static constexpr std::string_view kAssetPath = "Localization/HungerNamesObject";
    static constexpr std::string_view kArrayField = "hungerNames";

    std::vector<std::string> hungerNames;  // totalRows x totalColumns, language by language
    std::int32_t totalRows = 0;
    std::int32_t totalColumns = 0;

    // Reads the table; answers the number of faults found (0: complete).
    int Load(const nlohmann::json& document) {
        return LocalizationTable::Read(document, kAssetPath, kArrayField, EnumNames<Hunger>(), hungerNames, totalRows,
                                       totalColumns);
    }
    int Load() { return Load(LocalizationTable::LoadAsset(kAssetPath)); }

    // The stored text, unchanged.
    const std::string& GetLocalizedName(Hunger key, Languages l) const {
        return LocalizationTable::Element(hungerNames, totalRows, Index(key), l);
    }
};

}  // namespace game
