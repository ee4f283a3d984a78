// localization_check [--tables DIR]
//
// Checks the ten language tables (by default the game's own, in
// assets/Localization) against the rules of docs/localization.md, using the
// game's loader, Persian preparation and fonts. Exit status: 0 when every
// table keeps every rule, 1 when a fault was found (each printed as one
// "error:" line), 2 for a wrong command line.

#include <cstring>
#include <filesystem>
#include <iostream>

#include "LocalizationCheck.h"
#include "engine/Core/Assets.h"

int main(int argc, char** argv) {
    std::filesystem::path tables = engine::Assets::Path("Localization");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tables") == 0 && i + 1 < argc) {
            tables = argv[++i];
        } else {
            std::cerr << "usage: localization_check [--tables DIR]\n"
                         "  DIR holds the ten language tables (default: the game's assets/Localization)\n";
            return 2;
        }
    }
    return tools::LocalizationCheck(tables).Run() == 0 ? 0 : 1;
}
