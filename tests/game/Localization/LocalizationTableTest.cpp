// The ten shipped tables, the table layout, and what a broken table does.

#include "game/Localization/LocalizationTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Localization/BuildingLocalization.h"
#include "game/Localization/CutsceneLocalization.h"
#include "game/Localization/EnergyLocalization.h"
#include "game/Localization/HungerLocalization.h"
#include "game/Localization/InterfaceLocalization.h"
#include "game/Localization/ItemLocalization.h"
#include "game/Localization/JobLocalization.h"
#include "game/Localization/MessageLocalization.h"
#include "game/Localization/ResourceLocalization.h"
#include "game/Localization/TraitLocalization.h"

namespace {

using game::AllMembers;
using game::EnumName;
using game::InterfaceElements;
using game::Languages;
using game::Traits;
using nlohmann::json;

// Fixture for the table tests. Faults are read back through the engine log, which is shared by the
// whole process, so each test starts with an empty log and a silent stderr.
class LocalizationTableTest : public ::testing::Test {
protected:
    LocalizationTableTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        // Throws away lines left by earlier tests. Without this, Logged could find a message that
        // the current test did not cause.
        engine::Log::Drain();
    }
    // The stderr level outlives the fixture, so it is put back to Info here or later tests would
    // run silently.
    ~LocalizationTableTest() override { engine::Log::SetStderrLevel(engine::LogLevel::Info); }

    // Draining empties the log, so a call uses up the lines it searches. Two messages from the
    // same load cannot be checked with two calls: the second would search an empty log.
    static bool Logged(const std::string& text) {
        bool found = false;
        for (const std::string& line : engine::Log::Drain()) found = found || line.find(text) != std::string::npos;
        return found;
    }
};

// Record is a table type and Key the enumeration that indexes its rows. Pairing a table with the
// wrong enumeration shows up as a row count mismatch, or as a call that does not compile.
template <typename Record, typename Key>
void ExpectComplete() {
    // Ten tables go through the same lines below, so the asset path is added to a failure to tell
    // which one broke.
    SCOPED_TRACE(std::string(Record::kAssetPath));
    Record record;
    // Any fault (row count, column count, array length, a value that is not
    // text) is counted; tools/localization_table.py check names it.
    ASSERT_EQ(record.Load(), 0);
    // Ties the row count to the enumeration: a key added in code without a row in the shipped
    // asset fails here.
    EXPECT_EQ(record.totalRows, static_cast<std::int32_t>(game::EnumCount<Key>));
    EXPECT_EQ(record.totalColumns, 18);
    for (Languages language : AllMembers<Languages>()) {
        for (Key key : AllMembers<Key>()) {
            EXPECT_FALSE(record.GetLocalizedName(key, language).empty()) << EnumName(key) << " in " << EnumName(language);
        }
    }
}

// The fatal assertion inside ExpectComplete returns from that helper only, so one table that fails
// to load does not keep the remaining ones from being checked.
TEST_F(LocalizationTableTest, EveryShippedTableLoadsWithOneTextPerKeyAndLanguage) {
    ExpectComplete<game::ResourceLocalization, game::Resource>();
    ExpectComplete<game::ItemLocalization, game::Item>();
    ExpectComplete<game::BuildingLocalization, game::Building>();
    ExpectComplete<game::JobLocalization, game::Job>();
    ExpectComplete<game::TraitLocalization, game::Traits>();
    ExpectComplete<game::EnergyLocalization, game::Energy>();
    ExpectComplete<game::HungerLocalization, game::Hunger>();
    ExpectComplete<game::MessageLocalization, game::MessageNames>();
    ExpectComplete<game::InterfaceLocalization, game::InterfaceElements>();
    ExpectComplete<game::CutsceneLocalization, game::CutsceneTextParts>();
}

// Screens fill in "..." (a day number, a city's name) and the score sheet
// joins its labels with nothing between them: every language must keep both.
TEST_F(LocalizationTableTest, EveryLanguageKeepsThePlaceholdersAndTheScoreLineBreaks) {
    game::InterfaceLocalization table;
    ASSERT_EQ(table.Load(), 0);
    const InterfaceElements placeholders[] = {InterfaceElements::DAY, InterfaceElements::CityOf,
                                              InterfaceElements::YourSettlementSurvivedFor};
    const InterfaceElements scoreLabels[] = {
        InterfaceElements::days,          InterfaceElements::WolvesKilled,     InterfaceElements::ChupacabraKilled,
        InterfaceElements::TribesmenKilled, InterfaceElements::SpidersKilled,  InterfaceElements::DungeonsCleared,
        InterfaceElements::StrangersHelped, InterfaceElements::CitiesDiscovered, InterfaceElements::Thieves,
        InterfaceElements::InsaneWorkers, InterfaceElements::WorkersDied};
    for (Languages language : AllMembers<Languages>()) {
        SCOPED_TRACE(std::string(EnumName(language)));
        for (InterfaceElements key : placeholders) {
            EXPECT_NE(table.GetLocalizedName(key, language).find("..."), std::string::npos) << EnumName(key);
        }
        // These labels are joined directly into the score sheet, so the line break has to be the
        // very last character of each translation, not just somewhere in it.
        for (InterfaceElements key : scoreLabels) {
            const std::string& text = table.GetLocalizedName(key, language);
            // The empty check comes first because back() on an empty string is undefined.
            EXPECT_TRUE(!text.empty() && text.back() == '\n') << EnumName(key);
        }
        // The last label ends the column, and the same text names the mode of a save slot.
        EXPECT_NE(table.GetLocalizedName(InterfaceElements::HardcoreMode, language).back(), '\n');
    }
}

// A traits table whose every text names its key and language ("Brave/3").
json TraitsDocument(int rows = 6) {
    json texts = json::array();
    // Language is the outer loop, so the text of key k in language l lands at index l * rows + k.
    // With six rows, key 2 in language 1 is at 1 * 6 + 2 = 8.
    for (int l = 0; l < 18; ++l) {
        for (int k = 0; k < rows; ++k) {
            texts.push_back(std::string(EnumName(game::MemberAt<Traits>(static_cast<std::size_t>(k)))) + "/" +
                            std::to_string(l));
        }
    }
    // The row count follows the argument, so TraitsDocument(5) is consistent in itself (5 x 18 =
    // 90 texts) and disagrees only with the six keys of the enumeration.
    return {{"totalRows", rows}, {"totalColumns", 18}, {"traitNames", texts}};
}

// Checks the index arithmetic at both ends of the table and then outside it. Key 6 in English
// would give index 6, which is inside the array but holds a French text, so the key needs its own
// range check and not just a check of the final index.
TEST_F(LocalizationTableTest, TheTextOfAKeyInALanguageIsStoredLanguageByLanguage) {
    game::TraitLocalization table;
    ASSERT_EQ(table.Load(TraitsDocument()), 0);
    const struct {
        Traits key;
        Languages language;
        const char* text;
    } cases[] = {
        {Traits::Honest, Languages::English, "Honest/0"},
        {Traits::Hardworking, Languages::English, "Hardworking/0"},
        {Traits::Honest, Languages::French, "Honest/1"},
        {Traits::Brave, Languages::Persian, "Brave/16"},
        {Traits::Hardworking, Languages::BahasaIndonesian, "Hardworking/17"},
    };
    // Brave in Persian is 16 * 6 + 2 = 98, and Hardworking in BahasaIndonesian is 17 * 6 + 5 =
    // 107, the last of the 108 texts. Swapping the roles of key and language would give other
    // texts.
    for (const auto& c : cases) {
        EXPECT_EQ(table.GetLocalizedName(c.key, c.language), c.text);
    }
    // Values outside the enumerations read nothing outside the table.
    EXPECT_EQ(table.GetLocalizedName(static_cast<Traits>(6), Languages::English), "");
    // Language 18 would start at index 18 * 6 = 108, just past the end, and language -1 would give
    // a negative index.
    EXPECT_EQ(table.GetLocalizedName(Traits::Wise, static_cast<Languages>(18)), "");
    EXPECT_EQ(table.GetLocalizedName(Traits::Wise, static_cast<Languages>(-1)), "");
}

// Each broken table is reported naming its asset and the fault, and still
// answers a readable text for every key and language.
TEST_F(LocalizationTableTest, ABrokenTableIsReportedAndFallsBackToEnglishOrTheKeyName) {
    json onlyEnglish = TraitsDocument();
    // Keeps the first six texts, which are the whole English column, while the header still
    // promises 6 x 18.
    onlyEnglish["traitNames"] = json(std::vector<json>(onlyEnglish["traitNames"].begin(),
                                                       onlyEnglish["traitNames"].begin() + 6));
    json numberInFrench = TraitsDocument();
    // Index 2 + 6 is Brave in French. A single entry of the wrong type should cost only that
    // entry, which then shows the English "Brave/0".
    numberInFrench["traitNames"][2 + 6] = 42;
    json textRows = TraitsDocument();
    textRows["totalRows"] = "6";
    json wrongColumns = TraitsDocument();
    // Only the header is wrong here; all 108 texts are still in place.
    wrongColumns["totalColumns"] = 17;

    // The shown column spells out the fallback order: the text in the asked language, then the
    // English text, then the name of the key. A bad header number alone does not discard the
    // texts, so "rows as text" still shows QuickFooted/7 and "wrong column count" still shows
    // Wise/12.
    const struct {
        const char* name;
        json document;
        const char* diagnostic;
        Traits key;
        Languages language;
        const char* shown;
    } cases[] = {
        {"not an object", json::array({1, 2}), "is not a table object", Traits::Brave, Languages::French, "Brave"},
        {"no file", json(), "is not a table object", Traits::Wise, Languages::English, "Wise"},
        {"no array", json{{"totalRows", 6}, {"totalColumns", 18}}, "has no array \"traitNames\"", Traits::Strong,
         Languages::German, "Strong"},
        {"array of the wrong type", json{{"totalRows", 6}, {"totalColumns", 18}, {"traitNames", "Honest"}},
         "\"traitNames\" is not an array", Traits::Honest, Languages::English, "Honest"},
        {"English only", onlyEnglish, "\"traitNames\" holds 6 texts instead of totalRows x totalColumns", Traits::Brave,
         Languages::Korean, "Brave/0"},
        {"a number among the texts", numberInFrench, "1 of 108 texts are missing", Traits::Brave, Languages::French,
         "Brave/0"},
        // A table written before the last key was added: its rows keep their
        // places, and the new key shows its name.
        {"one row short", TraitsDocument(5), "has 5 rows but there are 6 keys", Traits::Hardworking,
         Languages::Finnish, "Hardworking"},
        {"rows as text", textRows, "totalRows is missing or not a positive integer", Traits::QuickFooted,
         Languages::Russian, "QuickFooted/7"},
        {"wrong column count", wrongColumns, "totalColumns must be 18", Traits::Wise, Languages::Turkish, "Wise/12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::TraitLocalization table;
        EXPECT_GT(table.Load(c.document), 0);
        // Logged drains the log, so the messages of one case cannot satisfy the next one.
        EXPECT_TRUE(Logged(std::string("language table Localization/TraitNamesObject: ") + c.diagnostic));
        EXPECT_EQ(table.GetLocalizedName(c.key, c.language), c.shown);
        // After a load the array has its full size of 108 whatever the input held, with the gaps
        // filled by fallbacks, so code that indexes it directly stays in range.
        EXPECT_EQ(table.traitNames.size(), 6u * 18u);
        for (const std::string& text : table.traitNames) EXPECT_FALSE(text.empty());
    }
    // One row short: the rows that are there still read from their own places.
    game::TraitLocalization shortTable;
    shortTable.Load(TraitsDocument(5));
    // Finnish is language 13, so its column starts at 13 * 5 = 65 in the short document. Reading
    // with the enumeration's six rows would start at 78 and return a text of language 15 or 16.
    EXPECT_EQ(shortTable.GetLocalizedName(Traits::QuickFooted, Languages::Finnish), "QuickFooted/13");
}

}  // namespace
