#pragma once
// Reading and indexing one language table. A table asset holds one array of
// texts, totalRows (one row per key) and totalColumns (one column per
// language); the texts are stored language by language, so the text of key k
// in language l is element k + l x totalRows.
//
// The tables arrive from files that people edit by hand, so Read checks them
// where they enter: whatever the file holds, the table it produces has exactly
// one text per key and language. A text that is missing (a short array, a
// row the file lacks, a value that is not a string) shows the English text of
// its key, or the key's member name when English lacks it too, so a broken
// table still shows something readable and never makes a lookup read outside
// the array. Each fault is one diagnostic line naming the asset.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Localization/Languages.h"

namespace game {

class LocalizationTable {
public:
    static constexpr std::int32_t kColumns = static_cast<std::int32_t>(EnumCount<Languages>);

    // The parsed asset "<assetPath>.json" under assets/, or null (reported)
    // when it is missing or not JSON.
    static nlohmann::json LoadAsset(std::string_view assetPath);

    // Fills texts, totalRows and totalColumns from document and answers the
    // number of faults found (0: a complete table). keyNames are the key
    // enumeration's member names in value order.
    static int Read(const nlohmann::json& document, std::string_view assetPath, std::string_view arrayField,
                    std::span<const std::string_view> keyNames, std::vector<std::string>& texts,
                    std::int32_t& totalRows, std::int32_t& totalColumns);

    // Element key + language x totalRows; an empty text for a key or
    // language outside the table.
    static const std::string& Element(const std::vector<std::string>& texts, std::int32_t totalRows,
                                      std::size_t key, Languages language);
};

}  // namespace game
