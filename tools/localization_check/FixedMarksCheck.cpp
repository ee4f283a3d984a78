/*
 * Checks the marks in the interface texts that the game's screens depend on: the "..." that is
 * replaced by a value, and the line break that separates the lines of the score sheet. Check picks
 * the rule by the text's key, and each rule looks first at the text as stored and then as the game
 * prepares it. The report can thus tell a mistake in the table from a mark lost in preparation.
 */
#include "FixedMarksCheck.h"

#include <algorithm>
#include <array>

#include "game/Localization/InterfaceElements.h"
#include "game/Localization/InterfaceLocalization.h"

namespace tools {
namespace {

using game::InterfaceElements;

constexpr std::string_view kPlaceholder = "...";
// Looks almost the same as three full stops but is a single character, so a search for the
// placeholder does not find it.
constexpr std::string_view kEllipsis = "\u2026";

constexpr std::array kPlaceholderKeys{InterfaceElements::DAY, InterfaceElements::CityOf,
                                      InterfaceElements::YourSettlementSurvivedFor};
constexpr std::array kScoreSheetLines{
    InterfaceElements::days,          InterfaceElements::WolvesKilled,     InterfaceElements::ChupacabraKilled,
    InterfaceElements::TribesmenKilled, InterfaceElements::SpidersKilled, InterfaceElements::DungeonsCleared,
    InterfaceElements::StrangersHelped, InterfaceElements::CitiesDiscovered, InterfaceElements::Thieves,
    InterfaceElements::InsaneWorkers, InterfaceElements::WorkersDied};

template <std::size_t N>
bool IsOneOf(std::string_view key, const std::array<InterfaceElements, N>& members) {
    // Keys arrive as text, so they are compared with the members' names.
    return std::any_of(members.begin(), members.end(),
                       [key](InterfaceElements member) { return game::EnumName(member) == key; });
}

// The test for empty comes first because back() on an empty string is undefined.
bool EndsWithLineBreak(const std::string& text) { return !text.empty() && text.back() == '\n'; }

}  // namespace

void FixedMarksCheck::Check(const TextUnderCheck& text, CheckReport& report) {
    // Other tables are passed over, even if one of their keys has the same name.
    if (text.table.asset != FileName(game::InterfaceLocalization::kAssetPath)) return;
    if (IsOneOf(text.key, kPlaceholderKeys)) CheckPlaceholder(text, report);
    if (IsOneOf(text.key, kScoreSheetLines)) CheckLineEnd(text, true, report);
    // HardcoreMode closes the score sheet and is in neither list, so it gets the opposite rule: no
    // line break at its end.
    if (text.key == game::EnumName(InterfaceElements::HardcoreMode)) CheckLineEnd(text, false, report);
}

void FixedMarksCheck::CheckPlaceholder(const TextUnderCheck& text, CheckReport& report) {
    if (text.stored.find(kPlaceholder) == std::string::npos) {
        // Looked up only to improve the message: a text with U+2026 seems right to the eye, so the
        // report names that character.
        const bool ellipsis = text.stored.find(kEllipsis) != std::string::npos;
        report.TextFault(text.table.asset, text.language, text.key,
                         "lacks the placeholder \"...\" (three full stops" +
                             std::string(ellipsis ? ", not the ellipsis character U+2026" : "") +
                             ") that the screen replaces: " + Quoted(text.stored));
    } else if (text.displayed.find(kPlaceholder) == std::string::npos) {
        report.TextFault(text.table.asset, text.language, text.key,
                         "loses its placeholder \"...\" when the game prepares it: " + Quoted(text.displayed));
    }
}

// Reports at most one fault for a text, and a wrong stored text hides what preparation does to it.
// With wanted true, a stored text without a final break "must end with a line break"; one that has
// it but is displayed without it "loses" it. With wanted false, a break that appears only in the
// displayed text is one it "gains".
void FixedMarksCheck::CheckLineEnd(const TextUnderCheck& text, bool wanted, CheckReport& report) {
    if (EndsWithLineBreak(text.stored) != wanted) {
        report.TextFault(text.table.asset, text.language, text.key,
                         std::string(wanted ? "must end with a line break (a score sheet line): "
                                            : "must not end with a line break (the score sheet's last line): ") +
                             Quoted(text.stored));
    } else if (EndsWithLineBreak(text.displayed) != wanted) {
        report.TextFault(text.table.asset, text.language, text.key,
                         std::string(wanted ? "loses" : "gains") + " its final line break when the game prepares it: " +
                             Quoted(text.displayed));
    }
}

}  // namespace tools
