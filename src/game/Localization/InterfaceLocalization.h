#pragma once
// The fixed labels of every menu, panel and screen, in every language: the table
// "Localization/InterfaceObject" (see LocalizationTable for its layout and checks). Read-only once
// loaded.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationTable.h"
#include "game/Localization/InterfaceElements.h"

namespace game {

class InterfaceLocalization {
public:
    static constexpr std::string_view kAssetPath = "Localization/InterfaceObject";
    static constexpr std::string_view kArrayField = "interfaceNames";

    std::vector<std::string> interfaceNames;  // totalRows x totalColumns, language by language
    std::int32_t totalRows = 0;
    std::int32_t totalColumns = 0;

    // Reads the table; answers the number of faults found (0: complete).
    int Load(const nlohmann::json& document) {
        return LocalizationTable::Read(document, kAssetPath, kArrayField, EnumNames<InterfaceElements>(), interfaceNames, totalRows,
                                       totalColumns);
    }
    int Load() { return Load(LocalizationTable::LoadAsset(kAssetPath)); }

    // The stored text, unchanged.
    const std::string& GetLocalizedName(InterfaceElements key, Languages l) const {
        return LocalizationTable::Element(interfaceNames, totalRows, Index(key), l);
    }
};

}  // namespace game
