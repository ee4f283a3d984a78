#pragma once
// The names of the buildings, in every language: the table "Localization/BuildingNamesObject" (see
// LocalizationTable for its layout and checks). Read-only once loaded.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationTable.h"
#include "game/Core/Building.h"

namespace game {

class BuildingLocalization {
public:
    static constexpr std::string_view kAssetPath = "Localization/BuildingNamesObject";
    static constexpr std::string_view kArrayField = "buildingNames";

    std::vector<std::string> buildingNames;  // totalRows x totalColumns, language by language
    std::int32_t totalRows = 0;
    std::int32_t totalColumns = 0;

    // Reads the table; answers the number of faults found (0: complete).
    int Load(const nlohmann::json& document) {
        return LocalizationTable::Read(document, kAssetPath, kArrayField, EnumNames<Building>(), buildingNames, totalRows,
                                       totalColumns);
    }
    int Load() { return Load(LocalizationTable::LoadAsset(kAssetPath)); }

    // The stored text, unchanged.
    const std::string& GetLocalizedName(Building key, Languages l) const {
        return LocalizationTable::Element(buildingNames, totalRows, Index(key), l);
    }
};

}  // namespace game
