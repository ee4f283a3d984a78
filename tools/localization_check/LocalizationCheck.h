#pragma once
// One run of the checker over a folder of the ten tables: it starts the
// game's engine and localization controller (headless, with an in-memory
// preference store), loads each table file into the controller with the
// game's loader, then walks every language as the player would choose it
// and checks every text as the game displays it.

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "CheckReport.h"
#include "LanguageTables.h"
#include "game/Localization/Languages.h"

namespace tools {

class LocalizationCheck {
public:
    explicit LocalizationCheck(std::filesystem::path tableFolder) : mFolder(std::move(tableFolder)) {}

    // Prints each fault and a summary; answers the number of faults.
    std::size_t Run();

private:
    // A table file and whether its layout allows checking its texts.
    struct LoadedTable {
        const LanguageTable& table;
        nlohmann::json document;
        bool textsCheckable = false;
    };

    std::optional<nlohmann::json> ReadFile(const LanguageTable& table);
    void LoadIntoGame(LoadedTable& loaded, game::LocalizationController& controller);
    void CheckLanguage(game::Languages language, game::LocalizationController& controller,
                       const std::vector<LoadedTable>& tables);

    std::filesystem::path mFolder;
    CheckReport mReport;
    std::size_t mTextsChecked = 0;
};

}  // namespace tools
