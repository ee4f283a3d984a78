/*
 * Turns one hand-edited JSON table into a dense vector of strings and looks up single texts in it.
 * Read takes the parsed document, or a null one, reports its faults and still fills every slot, so
 * a damaged file costs wording and never the shape of the result. The file's own row count only
 * locates texts in the file; the vector is laid out by the number of keys passed in. Element
 * depends on that second layout, so it must be given the row count that Read wrote back.
 */
#include "game/Localization/LocalizationTable.h"

#include <climits>
#include <optional>

#include "engine/Core/Assets.h"
#include "engine/Core/Log.h"

namespace game {
namespace {

// A positive 32-bit count, or nothing.
std::optional<std::int32_t> Count(const nlohmann::json& document, const char* key) {
    // The JSON library keeps signed and unsigned integers apart, so each form is range-checked in
    // its own 64-bit type before the cast; 4294967297 would otherwise wrap round to 1. A 0, a
    // negative number, 2.0 and "5" all give nothing.
    const auto found = document.find(key);
    if (found == document.end() || !found->is_number_integer()) return std::nullopt;
    if (found->is_number_unsigned()) {
        const auto value = found->get<unsigned long long>();
        if (value < 1 || value > static_cast<unsigned long long>(INT32_MAX)) return std::nullopt;
        return static_cast<std::int32_t>(value);
    }
    const auto value = found->get<long long>();
    if (value < 1 || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

nlohmann::json LocalizationTable::LoadAsset(std::string_view assetPath) {
    std::optional<nlohmann::json> document = engine::Assets::LoadJson(std::string(assetPath) + ".json");
    // A null document is no object, so Read reports it and shows key names throughout.
    return document ? std::move(*document) : nlohmann::json();
}

int LocalizationTable::Read(const nlohmann::json& document, std::string_view assetPath, std::string_view arrayField,
                            std::span<const std::string_view> keyNames, std::vector<std::string>& texts,
                            std::int32_t& totalRows, std::int32_t& totalColumns) {
    int faults = 0;
    auto fault = [&](const auto&... parts) {
        ++faults;
        engine::Log::Warning("language table ", assetPath, ": ", parts...);
    };
    const auto rows = static_cast<std::int32_t>(keyNames.size());

    const nlohmann::json* array = nullptr;
    std::int32_t fileRows = rows;
    if (!document.is_object()) {
        fault("is not a table object");
    } else {
        const auto found = document.find(std::string(arrayField));
        if (found == document.end()) {
            fault("has no array \"", arrayField, "\"");
        } else if (!found->is_array()) {
            fault("\"", arrayField, "\" is not an array");
        } else {
            array = &*found;
        }
        // The file's own row count is the stride of its layout; without it,
        // the game's key count is the best guess.
        if (std::optional<std::int32_t> stored = Count(document, "totalRows")) {
            // Used as a stride even when it differs from the key count, since it says where each
            // language starts in the file.
            fileRows = *stored;
        } else {
            fault("totalRows is missing or not a positive integer");
        }
        if (fileRows != rows) {
            fault("has ", fileRows, " rows but there are ", rows, " keys; ",
                  fileRows < rows ? "the missing keys show English or their key name" : "the extra rows are ignored");
        }
        const std::optional<std::int32_t> columns = Count(document, "totalColumns");
        // An empty optional also compares unequal, so a missing count gets this same warning.
        if (columns != kColumns) fault("totalColumns must be ", kColumns, ", one per language");
        if (array != nullptr && columns &&
            array->size() != static_cast<std::size_t>(fileRows) * static_cast<std::size_t>(*columns)) {
            fault("\"", arrayField, "\" holds ", array->size(), " texts instead of totalRows x totalColumns");
        }
    }

    // Language 0 (English) is filled first, so later languages can fall back to it.
    texts.assign(static_cast<std::size_t>(rows) * kColumns, std::string());
    int missing = 0;
    for (std::int32_t language = 0; language < kColumns; ++language) {
        for (std::int32_t key = 0; key < rows; ++key) {
            // With 3 rows in the file and 5 keys, key 2 of language 1 is read from 2 + 1 x 3 = 5
            // and stored at 2 + 1 x 5 = 7. Key 3 must be refused by the key < fileRows test: its
            // index 3 in language 0 is really key 0 of language 1.
            const std::size_t from = static_cast<std::size_t>(key) + static_cast<std::size_t>(language) * fileRows;
            const nlohmann::json* text =
                array != nullptr && key < fileRows && from < array->size() ? &(*array)[from] : nullptr;
            std::string& to = texts[static_cast<std::size_t>(key) + static_cast<std::size_t>(language) * rows];
            if (text != nullptr && text->is_string()) {
                to = text->get<std::string>();
            } else {
                ++missing;
                // texts[key] is the English slot, which the first pass has already filled.
                to = language == 0 ? std::string(keyNames[key]) : texts[key];
            }
        }
    }
    if (missing > 0) {
        fault(missing, " of ", rows * kColumns,
              " texts are missing or not strings; they show the English text, or the key name in English");
    }
    totalRows = rows;
    totalColumns = kColumns;
    return faults;
}

const std::string& LocalizationTable::Element(const std::vector<std::string>& texts, std::int32_t totalRows,
                                              std::size_t key, Languages language) {
    static const std::string kNone;
    // The language is checked before Index uses it, and the static empty string keeps the returned
    // reference valid.
    if (!IsMemberValue<Languages>(static_cast<long long>(language)) || totalRows < 1 ||
        key >= static_cast<std::size_t>(totalRows)) {
        return kNone;
    }
    const std::size_t index = key + Index(language) * static_cast<std::size_t>(totalRows);
    // Guards against a totalRows that does not belong to this vector.
    return index < texts.size() ? texts[index] : kNone;
}

}  // namespace game
