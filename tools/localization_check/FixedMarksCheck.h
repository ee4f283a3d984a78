#pragma once
// Marks that the screens rely on and every language must keep: the
// placeholder "..." that DAY, CityOf and YourSettlementSurvivedFor hand to
// the screen to replace, and the line break that ends each label of the
// score sheet (whose labels are joined with nothing between them), while
// HardcoreMode, its last line, has none. Both the stored text and the text
// as the game displays it (Persian after its preparation) must keep them.

#include <string>
#include <string_view>

#include "CheckReport.h"
#include "LanguageTables.h"

namespace tools {

struct TextUnderCheck {
    const LanguageTable& table;
    std::string_view language;
    std::string_view key;
    const std::string& stored;     // as in the table
    const std::string& displayed;  // as the controller hands it to a label
};

class FixedMarksCheck {
public:
    static void Check(const TextUnderCheck& text, CheckReport& report);

private:
    static void CheckPlaceholder(const TextUnderCheck& text, CheckReport& report);
    static void CheckLineEnd(const TextUnderCheck& text, bool wanted, CheckReport& report);
};

}  // namespace tools
