#pragma once
// Finds and reads the game's content under assets/. The folder is looked up,
// in this order:
//   1. beside the executable (a game unpacked into one folder);
//   2. in share/hearthglow/ beside the executable's bin/ or games/ folder
//      (an installed game, wherever its prefix was moved to);
//   3. in the source tree the game was built from (a developer build);
//   4. in the data folder the build was configured to install to.
// The executable's own folder comes from the operating system, not from the
// command line, so a game started through PATH finds its files too.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
public:
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Path(std::string_view relative);
    // Parses a JSON asset; a missing or malformed file is reported (naming the
    // file and the fault) and answers nullopt.
    static std::optional<nlohmann::json> LoadJson(std::string_view relative);
    // Records the folder of the running executable, to find an installed
    // assets folder. `fallbackExecutable` (argv[0]) serves only when the
    // operating system cannot tell where the executable is.
    static void LocateExecutable(const std::filesystem::path& fallbackExecutable);
    static void SetExecutableDirectory(std::filesystem::path directory);
    // Where Root() looks, in order (for the log and for tests).
    static std::vector<std::filesystem::path> Candidates();
};

}  // namespace engine
