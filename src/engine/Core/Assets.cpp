/*
 * Resolves asset paths against a root folder and parses JSON from there. Root tries the SetRoot
 * override, then an assets folder beside the executable, then the path compiled into the build. It
 * decides anew on each call, so a changed override applies from the next lookup.
 */
#include "engine/Core/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/Core/Log.h"

namespace engine {
namespace {

std::filesystem::path& RootOverride() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path& ExecutableDirectory() {
    static std::filesystem::path directory;
    return directory;
}

}  // namespace

void Assets::SetExecutablePath(const std::filesystem::path& executable) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(executable, error);
    // If the absolute path cannot be found, the directory is left empty, which makes Root skip the
    // installed folder.
    ExecutableDirectory() = error ? std::filesystem::path{} : absolute.parent_path();
}

void Assets::SetRoot(std::filesystem::path root) { RootOverride() = std::move(root); }

std::filesystem::path Assets::Root() {
    if (!RootOverride().empty()) return RootOverride();
    std::error_code error;
    if (!ExecutableDirectory().empty()) {
        std::filesystem::path installed = ExecutableDirectory() / "assets";
        if (std::filesystem::is_directory(installed, error)) return installed;
    }
    return HEARTHGLOW_SOURCE_ASSETS;
}

// Joining follows std::filesystem rules: an absolute argument replaces the root instead of being
// appended to it.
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
    // With exceptions off, a syntax error yields a discarded value, which is tested below. A file
    // holding just null is valid JSON and is returned.
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        Log::Error("asset '", path.string(), "' is not valid JSON");
        return std::nullopt;
    }
    return document;
}

}  // namespace engine
