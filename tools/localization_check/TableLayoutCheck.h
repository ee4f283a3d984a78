#pragma once
// The first rule of every table: the file is a JSON object with totalRows
// equal to the game's key count, totalColumns equal to the language count,
// and an array of exactly totalRows x totalColumns non-empty texts, stored
// language by language. Each fault names the table, and for a single text
// its language and key.

#include <nlohmann/json.hpp>

#include "CheckReport.h"
#include "LanguageTables.h"

namespace tools {

class TableLayoutCheck {
public:
    // True when the layout is complete, so the texts can be checked one by one.
    static bool Check(const LanguageTable& table, const nlohmann::json& document, CheckReport& report);

private:
    static bool CheckCounts(const LanguageTable& table, const nlohmann::json& document, CheckReport& report);
    static void CheckTexts(const LanguageTable& table, const nlohmann::json& texts, CheckReport& report);
};

}  // namespace tools
