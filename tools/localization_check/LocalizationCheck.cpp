/*
 * Drives the whole check in two passes that share one controller and one report. The first pass
 * reads each file, checks its layout and loads it into the controller; the second switches the
 * controller through the languages and runs the text checks on every table still marked checkable.
 * All tables are loaded before the first language is chosen, and the log buffer is drained between
 * steps so that messages are not blamed on the wrong table.
 */
#include "LocalizationCheck.h"

#include <fstream>
#include <iostream>

#include "FixedMarksCheck.h"
#include "GlyphCoverageCheck.h"
#include "ScriptCheck.h"
#include "TableLayoutCheck.h"
#include "engine/Core/Log.h"
#include "engine/Engine.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/TextSystem.h"
#include "game/Localization/LocalizationController.h"

namespace tools {

std::size_t LocalizationCheck::Run() {
    // The game's own diagnostics are read from the log buffer, not stderr.
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    // Has to outlive the controller, which is a component in this engine's active scene.
    engine::Engine engine;
    engine.scenes().Register("LocalizationCheck", [](engine::Scene&) {});
    engine.scenes().LoadSceneNow("LocalizationCheck");
    auto& controller =
        engine.scenes().active()->CreateObject("Localization").AddComponent<game::LocalizationController>();
    engine::Log::Drain();  // the game's own tables, loaded at creation: not the ones under check

    std::vector<LoadedTable> tables;
    for (const LanguageTable& table : LanguageTables()) {
        // The reference is used only within this iteration, since the next emplace_back may move
        // the elements.
        LoadedTable& loaded = tables.emplace_back(LoadedTable{table, nlohmann::json(), false});
        if (std::optional<nlohmann::json> document = ReadFile(table)) {
            loaded.document = std::move(*document);
            loaded.textsCheckable = TableLayoutCheck::Check(table, loaded.document, mReport);
        }
        // Also runs for a file that could not be read: the loader then gets a null document, and
        // textsCheckable is already false.
        LoadIntoGame(loaded, controller);
    }
    for (std::size_t language = 0; language < game::EnumCount<game::Languages>; ++language) {
        CheckLanguage(game::MemberAt<game::Languages>(language), controller, tables);
    }
    engine::Log::Drain();

    std::cout << "localization_check: " << tables.size() << " tables, " << game::EnumCount<game::Languages>
              << " languages, " << mTextsChecked << " texts checked in " << mFolder.string() << ": "
              << mReport.faults() << (mReport.faults() == 1 ? " fault" : " faults") << '\n';
    return mReport.faults();
}

std::optional<nlohmann::json> LocalizationCheck::ReadFile(const LanguageTable& table) {
    const std::filesystem::path path = mFolder / (std::string(table.asset) + ".json");
    std::ifstream file(path);
    if (!file) {
        mReport.TableFault(table.asset, "cannot be read: " + path.string());
        return std::nullopt;
    }
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value
    // and the other tables are still checked.
    nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    if (document.is_discarded()) {
        mReport.TableFault(table.asset, "is not valid JSON: " + path.string());
        return std::nullopt;
    }
    return document;
}

// The game's loader must agree that the table is complete: anything it
// reports is a fault too, even one the layout rules above did not name.
void LocalizationCheck::LoadIntoGame(LoadedTable& loaded, game::LocalizationController& controller) {
    // Empties the buffer first, so the lines drained after a failed load come from this table
    // alone.
    engine::Log::Drain();
    if (loaded.table.load(controller, loaded.document) == 0) return;
    for (const std::string& line : engine::Log::Drain()) {
        if (line.find("language table") != std::string::npos) {
            mReport.TableFault(loaded.table.asset, "the game's loader says: " + line);
        }
    }
    // Overrides a passed layout check: the displayed texts come from the controller, so they are
    // not compared with a document its loader faulted.
    loaded.textsCheckable = false;
}

void LocalizationCheck::CheckLanguage(game::Languages language, game::LocalizationController& controller,
                                      const std::vector<LoadedTable>& tables) {
    // Must come first: the font role, the text language and the displayed texts below are all read
    // after the switch.
    controller.SetCurrentLanguage(language);
    const std::string_view languageName = game::EnumName(language);
    const GlyphCoverageCheck coverage(controller.GetAppropriateFont(), engine::TextSystem::language());
    // Asked once per language, so missing fonts give one fault instead of one per text; the other
    // checks still run.
    const bool fontsFound = coverage.HasFonts(languageName, mReport);
    for (const LoadedTable& loaded : tables) {
        if (!loaded.textsCheckable) continue;
        const nlohmann::json& texts = loaded.document.at(std::string(loaded.table.arrayField));
        const std::size_t rows = loaded.table.keys.size();
        for (std::size_t row = 0; row < rows; ++row) {
            // Texts are stored language by language: with 10 rows, row 3 of the language with
            // index 2 is element 3 + 2 * 10 = 23.
            const std::string stored = texts[row + game::Index(language) * rows].get<std::string>();
            const std::string displayed = loaded.table.displayed(controller, row);
            // Holds references to the two strings above, so it must not be kept beyond this
            // iteration.
            const TextUnderCheck text{loaded.table, languageName, loaded.table.keys[row], stored, displayed};
            FixedMarksCheck::Check(text, mReport);
            if (ScriptCheck::HasOwnScript(language)) {
                // An index without a language offset falls in the first language's block, which
                // serves as the English text.
                ScriptCheck::Check(text, language, texts[row].get<std::string>(), mReport);
            }
            if (fontsFound) coverage.Check(text, mReport);
            ++mTextsChecked;
        }
        engine::Log::Drain();  // the font library's own notes on missing characters
    }
}

}  // namespace tools
