/*
 * Works out which folder holds the game's content and reads JSON from it. The state is three
 * function-local paths: a root set by the caller, a root found by searching, and the executable's
 * folder. Root() prefers the first, then the second, and walks Candidates() only while the second
 * is empty. The executable's folder feeds two of the candidates, so setting it discards the
 * earlier search result.
 */
#include "engine/Core/Assets.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "engine/Core/Log.h"

namespace engine {
namespace {

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path& FoundRoot() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path& ExecutableDirectory() {
    static std::filesystem::path directory;
    return directory;
}

}  // namespace

void Assets::LocateExecutable(const std::filesystem::path& fallbackExecutable) {
    if (char* base = SDL_GetBasePath()) {
        SetExecutableDirectory(base);
        SDL_free(base);
        return;
    }
    // The error_code overload reports failure without throwing; an empty folder then makes
    // Candidates() leave out the two places near the executable.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(fallbackExecutable, error);
    SetExecutableDirectory(error ? std::filesystem::path{} : absolute.parent_path());
}

void Assets::SetExecutableDirectory(std::filesystem::path directory) {
    // SDL's base path ends in a separator; parent_path() of "bin/" would be "bin".
    ExecutableDirectory() = directory.empty() ? directory : (directory / "").parent_path();
    FoundRoot().clear();
}

// Wins over a found root without erasing it: setting an empty path returns Root() to the search
// result.
void Assets::SetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::vector<std::filesystem::path> Assets::Candidates() {
    std::vector<std::filesystem::path> candidates;
    const std::filesystem::path& executable = ExecutableDirectory();
    if (!executable.empty()) {
        candidates.push_back(executable / "assets");
        // With the executable in /opt/game/bin this gives /opt/game/share/hearthglow/assets.
        candidates.push_back(executable.parent_path() / "share" / "hearthglow" / "assets");
    }
    candidates.emplace_back(HEARTHGLOW_SOURCE_ASSETS);
    candidates.emplace_back(HEARTHGLOW_INSTALLED_ASSETS);
    return candidates;
}

std::filesystem::path Assets::Root() {
    if (!RootOverride().empty()) return RootOverride();
    // Looked up once: asset paths are asked for thousands of times a scene.
    std::filesystem::path& found = FoundRoot();
    if (found.empty()) {
        // This fallback is cached like a real find, so a folder created later goes unnoticed until
        // SetExecutableDirectory() clears it.
        found = HEARTHGLOW_SOURCE_ASSETS;  // when none exists, for readable diagnostics
        for (const std::filesystem::path& candidate : Candidates()) {
            std::error_code error;
            if (std::filesystem::is_directory(candidate, error)) {
                found = candidate;
                break;
            }
        }
    }
    return found;
}

std::filesystem::path Assets::Path(std::string_view relative) { return Root() / std::filesystem::path(relative); }

std::optional<nlohmann::json> Assets::LoadJson(std::string_view relative) {
    const std::filesystem::path path = Path(relative);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("asset '", path.string(), "' is missing");
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions off, a syntax error comes back as a discarded value, tested below.
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        Log::Error("asset '", path.string(), "' is not valid JSON");
        return std::nullopt;
    }
    return document;
}

}  // namespace engine
