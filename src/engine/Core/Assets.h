#pragma once
// Finds and reads the game's content under assets/. The folder is looked up
// next to the executable first (an installed game), then in the source tree
// the game was built from (a developer build).

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

class Assets {
public:
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Path(std::string_view relative);
    // Parses a JSON asset; a missing or malformed file is reported (naming the
    // file and the fault) and answers nullopt.
    static std::optional<nlohmann::json> LoadJson(std::string_view relative);
    // Records the executable's path, to find an installed assets folder.
    static void SetExecutablePath(const std::filesystem::path& executable);
};

}  // namespace engine
