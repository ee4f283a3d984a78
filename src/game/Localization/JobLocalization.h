#pragma once
// The names of the villagers' jobs, in every language: the table "Localization/JobNamesObject"
// (see LocalizationTable for its layout and checks). Read-only once loaded.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"
#include "game/Localization/LocalizationTable.h"
#include "game/Core/Job.h"

namespace game {

class JobLocalization {
public:
    static constexpr std::string_view kAssetPath = "Localization/JobNamesObject";
    static constexpr std::string_view kArrayField = "jobNames";

    std::vector<std::string> jobNames;  // totalRows x totalColumns, language by language
    std::int32_t totalRows = 0;
    std::int32_t totalColumns = 0;

    // Reads the table; answers the number of faults found (0: complete).
    int Load(const nlohmann::json& document) {
        return LocalizationTable::Read(document, kAssetPath, kArrayField, EnumNames<Job>(), jobNames, totalRows,
                                       totalColumns);
    }
    int Load() { return Load(LocalizationTable::LoadAsset(kAssetPath)); }

    // The stored text, unchanged.
    const std::string& GetLocalizedName(Job key, Languages l) const {
        return LocalizationTable::Element(jobNames, totalRows, Index(key), l);
    }
};

}  // namespace game
