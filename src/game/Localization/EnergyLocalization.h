#pragma once
// The names of the villagers' levels of tiredness, in every language: the table
// "Localization/EnergyNamesObject" (see LocalizationTable for its layout and checks). Read-only
// once loaded.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationTable.h"
#include "game/Core/Energy.h"

namespace game {

class EnergyLocalization {
public:
    static constexpr std::string_view kAssetPath = "Localization/EnergyNamesObject";
    static constexpr std::string_view kArrayField = "energyNames";

    std::vector<std::string> energyNames;  // totalRows x totalColumns, language by language
    std::int32_t totalRows = 0;
    std::int32_t totalColumns = 0;

    // Reads the table; answers the number of faults found (0: complete).
    int Load(const nlohmann::json& document) {
        return LocalizationTable::Read(document, kAssetPath, kArrayField, EnumNames<Energy>(), energyNames, totalRows,
                                       totalColumns);
    }
    int Load() { return Load(LocalizationTable::LoadAsset(kAssetPath)); }

    // The stored text, unchanged.
    const std::string& GetLocalizedName(Energy key, Languages l) const {
        return LocalizationTable::Element(energyNames, totalRows, Index(key), l);
    }
};

}  // namespace game
