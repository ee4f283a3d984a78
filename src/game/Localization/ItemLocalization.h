#pragma once
// The names of the items that can be crafted or given, in every language: the table
// "Localization/ItemNamesObject" (see LocalizationTable for its layout and checks). Read-only once
// loaded.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationTable.h"
#include "game/Core/Item.h"

namespace game {

class ItemLocalization {
public:
    static constexpr std::string_view kAssetPath = "Localization/ItemNamesObject";
    static constexpr std::string_view kArrayField = "itemNames";

    std::vector<std::string> itemNames;  // totalRows x totalColumns, language by language
    std::int32_t totalRows = 0;
    std::int32_t totalColumns = 0;

    // Reads the table; answers the number of faults found (0: complete).
    int Load(const nlohmann::json& document) {
        return LocalizationTable::Read(document, kAssetPath, kArrayField, EnumNames<Item>(), itemNames, totalRows,
                                       totalColumns);
    }
    int Load() { return Load(LocalizationTable::LoadAsset(kAssetPath)); }

    // The stored text, unchanged.
    const std::string& GetLocalizedName(Item key, Languages l) const {
        return LocalizationTable::Element(itemNames, totalRows, Index(key), l);
    }
};

}  // namespace game
