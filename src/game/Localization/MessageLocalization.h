#pragma once
// The lines of the village's message queue, in every language: the table
// "Localization/MessageObject" (see LocalizationTable for its layout and checks). Read-only once
// loaded.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationTable.h"
#include "game/Core/MessageNames.h"

namespace game {

class MessageLocalization {
public:
    static constexpr std::string_view kAssetPath = "Localization/MessageObject";
    static constexpr std::string_view kArrayField = "messageNames";

    std::vector<std::string> messageNames;  // totalRows x totalColumns, language by language
    std::int32_t totalRows = 0;
    std::int32_t totalColumns = 0;

    // Reads the table; answers the number of faults found (0: complete).
    int Load(const nlohmann::json& document) {
        return LocalizationTable::Read(document, kAssetPath, kArrayField, EnumNames<MessageNames>(), messageNames, totalRows,
                                       totalColumns);
    }
    int Load() { return Load(LocalizationTable::LoadAsset(kAssetPath)); }

    // The stored text, unchanged.
    const std::string& GetLocalizedName(MessageNames key, Languages l) const {
        return LocalizationTable::Element(messageNames, totalRows, Index(key), l);
    }
};

}  // namespace game
