/*
 * Checks a parsed table from the outside in: first that it is an object, then its counts and array
 * size, and only then each text. CheckCounts guards CheckTexts, which computes positions in the
 * array without testing them against its size. The result tells the caller whether the array has
 * the expected shape; faults in single texts go to the report and do not change it.
 */
#include "TableLayoutCheck.h"

#include <string>

#include "game/Localization/Languages.h"

namespace tools {
namespace {

constexpr std::size_t kLanguages = game::EnumCount<game::Languages>;

// A null pointer stands for an absent field, so "missing" can be told apart from a field that
// holds JSON null, which is shown as null.
std::string Shown(const nlohmann::json* value) { return value == nullptr ? "missing" : value->dump(); }

// An empty string is blank too, as the search finds nothing in it. Only these four characters
// count as blank, so a lone no-break space passes as text.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

bool TableLayoutCheck::Check(const LanguageTable& table, const nlohmann::json& document, CheckReport& report) {
    if (!document.is_object()) {
        report.TableFault(table.asset, "is not a JSON object");
        return false;
    }
    // Indexing a const JSON array past its end is undefined behaviour, so a wrong size must stop
    // here.
    if (!CheckCounts(table, document, report)) return false;
    CheckTexts(table, document.at(std::string(table.arrayField)), report);
    return true;
}

// Wrong totals only clear the flag, so one run reports every wrong count; a missing array returns
// at once because there is no size left to compare.
bool TableLayoutCheck::CheckCounts(const LanguageTable& table, const nlohmann::json& document, CheckReport& report) {
    const std::size_t keys = table.keys.size();
    bool complete = true;
    const auto rows = document.find("totalRows");
    // The order matters: the field must exist and be an integer before it is read as one. A string
    // "10" or a 10.0 is refused even when the game has 10 keys.
    if (rows == document.end() || !rows->is_number_integer() || rows->get<long long>() != static_cast<long long>(keys)) {
        report.TableFault(table.asset, "totalRows is " + Shown(rows == document.end() ? nullptr : &*rows) +
                                           ", but the game has " + std::to_string(keys) + " keys");
        complete = false;
    }
    const auto columns = document.find("totalColumns");
    if (columns == document.end() || !columns->is_number_integer() ||
        columns->get<long long>() != static_cast<long long>(kLanguages)) {
        report.TableFault(table.asset, "totalColumns is " + Shown(columns == document.end() ? nullptr : &*columns) +
                                           ", but there are " + std::to_string(kLanguages) + " languages");
        complete = false;
    }
    const auto texts = document.find(std::string(table.arrayField));
    if (texts == document.end() || !texts->is_array()) {
        report.TableFault(table.asset, "has no array \"" + std::string(table.arrayField) + "\"");
        return false;
    }
    // Compared with the game's own counts, not the file's totals: 5 keys and 3 languages need 15
    // texts whatever totalRows says.
    if (texts->size() != keys * kLanguages) {
        report.TableFault(table.asset, "\"" + std::string(table.arrayField) + "\" holds " +
                                           std::to_string(texts->size()) + " texts instead of " +
                                           std::to_string(keys) + " keys x " + std::to_string(kLanguages) +
                                           " languages = " + std::to_string(keys * kLanguages));
        complete = false;
    }
    return complete;
}

void TableLayoutCheck::CheckTexts(const LanguageTable& table, const nlohmann::json& texts, CheckReport& report) {
    const std::size_t keys = table.keys.size();
    for (std::size_t language = 0; language < kLanguages; ++language) {
        const std::string_view languageName = game::EnumNames<game::Languages>()[language];
        for (std::size_t key = 0; key < keys; ++key) {
            // Each language is one block of keys: with 5 keys, key 2 of the second language is
            // element 2 + 1 * 5 = 7.
            const nlohmann::json& text = texts[key + language * keys];
            // The type is tested first because get<std::string>() throws on any other JSON type.
            if (!text.is_string()) {
                report.TextFault(table.asset, languageName, table.keys[key], "is not a text: " + text.dump());
            } else if (IsBlank(text.get<std::string>())) {
                report.TextFault(table.asset, languageName, table.keys[key],
                                 "is empty " + Quoted(text.get<std::string>()));
            }
        }
    }
}

}  // namespace tools
