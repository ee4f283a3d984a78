#pragma once
// The paragraphs of the cutscene captions, in every language: the table
// "Localization/CutsceneObject" (see LocalizationTable for its layout and checks). Read-only once
// loaded.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationTable.h"
#include "game/Localization/CutsceneTextParts.h"

namespace game {

class CutsceneLocalization {
public:
    static constexpr std::string_view kAssetPath = "Localization/CutsceneObject";
    static constexpr std::string_view kArrayField = "partNames";

    std::vector<std::string> partNames;  // totalRows x totalColumns, language by language
    std::int32_t totalRows = 0;
    std::int32_t totalColumns = 0;

    // Reads the table; answers the number of faults found (0: complete).
    int Load(const nlohmann::json& document) {
        return LocalizationTable::Read(document, kAssetPath, kArrayField, EnumNames<CutsceneTextParts>(), partNames, totalRows,
                                       totalColumns);
    }
    int Load() { return Load(LocalizationTable::LoadAsset(kAssetPath)); }

    // The stored text, unchanged.
    const std::string& GetLocalizedName(CutsceneTextParts key, Languages l) const {
        return LocalizationTable::Element(partNames, totalRows, Index(key), l);
    }
};

}  // namespace game
