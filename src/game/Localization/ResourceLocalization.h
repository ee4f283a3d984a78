#pragma once
// The names of the settlement's resources, in every language: the table
// "Localization/ResourceNamesObject" (see LocalizationTable for its layout and checks). Read-only
// once loaded.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationTable.h"
#include "game/Core/Resource.h"

namespace game {

class ResourceLocalization {
public:
    static constexpr std::string_view kAssetPath = "Localization/ResourceNamesObject";
    static constexpr std::string_view kArrayField = "resourceNames";

    std::vector<std::string> resourceNames;  // totalRows x totalColumns, language by language
    std::int32_t totalRows = 0;
    std::int32_t totalColumns = 0;

    // Reads the table; answers the number of faults found (0: complete).
    int Load(const nlohmann::json& document) {
        return LocalizationTable::Read(document, kAssetPath, kArrayField, EnumNames<Resource>(), resourceNames, totalRows,
                                       totalColumns);
    }
    int Load() { return Load(LocalizationTable::LoadAsset(kAssetPath)); }

    // The stored text, unchanged.
    const std::string& GetLocalizedName(Resource key, Languages l) const {
        return LocalizationTable::Element(resourceNames, totalRows, Index(key), l);
    }
};

}  // namespace game
