/*
 * Imitates a cloud save service with one JSON file kept beside the games service's own file.
 * Opening, reading and committing reload that file first, and a commit or a resolved conflict
 * rewrites it whole, so the file and not memory is the shared state. A caller opens a save,
 * receives its name and version, and must present that version to read or commit. A commit from an
 * outdated version is stored as a second, unmerged version, and the next open succeeds only after
 * a resolver has chosen between the two.
 */
#include "game/Services/LocalCloudSaves.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Storage/PreferenceStore.h"
#include "engine/Storage/SafeFile.h"
#include "game/Services/LocalGamesService.h"

namespace game {
namespace {

constexpr const char* kFileName = "games-cloud.json";
constexpr const char* kSavesKey = "saves";
constexpr std::size_t kMaximumFileBytes = 4u * 1024u * 1024u;
constexpr std::size_t kMaximumSaves = 64;
constexpr std::uint64_t kMaximumVersion = std::uint64_t{1} << 52;  // exact in every JSON reader

// Bytes as hexadecimal text, two digits each: any bytes survive the JSON file.
std::string ToHex(const LocalCloudSaves::Bytes& data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(data.size() * 2);
    for (std::uint8_t byte : data) {
        // The high half comes first: 0x3f becomes '3' and then 'f', the order FromHex expects.
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text must have an even length, and its size is checked before memory is reserved. An empty
// text gives empty bytes, which is a valid result and not the same as nullopt. For "3132" the
// first pair gives 3 * 16 + 1 = 49 and the second 50.
std::optional<LocalCloudSaves::Bytes> FromHex(const std::string& text) {
    if (text.size() % 2 != 0 || text.size() / 2 > LocalCloudSaves::kMaximumSaveBytes) return std::nullopt;
    LocalCloudSaves::Bytes data;
    data.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        data.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return data;
}

// One version as the file keeps it: {"version": n, "bytes": "3132"}; nothing when it is not one.
template <typename Version>
std::optional<Version> ReadVersion(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto version = entry.find("version");
    const auto bytes = entry.find("bytes");
    // Negative and fractional numbers are refused here too, because the parser marks only
    // non-negative integers as unsigned.
    if (version == entry.end() || !version->is_number_unsigned() || bytes == entry.end() || !bytes->is_string()) {
        return std::nullopt;
    }
    const std::uint64_t number = version->get<std::uint64_t>();
    std::optional<LocalCloudSaves::Bytes> data = FromHex(bytes->get<std::string>());
    if (number > kMaximumVersion || !data) return std::nullopt;
    return Version{number, std::move(*data)};
}

std::unique_ptr<LocalCloudSaves>& Running() {
    static std::unique_ptr<LocalCloudSaves> cloud;
    return cloud;
}

std::filesystem::path& RunningPath() {
    static std::filesystem::path path;
    return path;
}

}  // namespace

LocalCloudSaves::LocalCloudSaves(const std::filesystem::path& path) : mPath(path) { Load(); }

std::filesystem::path LocalCloudSaves::FileBeside(const std::filesystem::path& serviceFile) {
    if (serviceFile.empty()) return {};
    return serviceFile.parent_path() / kFileName;
}

LocalCloudSaves& LocalCloudSaves::Get() {
    const std::filesystem::path wanted =
        FileBeside(LocalGamesService::FileBeside(engine::PreferenceStore::Get().path()));
    // The instance is replaced when the preference path leads to another file, so a reference kept
    // from an earlier Get may no longer be valid after a later one, nor after Forget.
    if (!Running() || wanted != RunningPath()) {
        Running() = std::make_unique<LocalCloudSaves>(wanted);
        RunningPath() = wanted;
    }
    return *Running();
}

void LocalCloudSaves::Forget() { Running().reset(); }

void LocalCloudSaves::Load() {
    // With an empty path the map in memory is the only copy, so it must not be cleared. Write
    // matches this by reporting success without a file.
    if (mPath.empty()) return;
    mSaves.clear();
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and goes on to the read. An absent file simply means that there are no saves.
    if (!std::filesystem::exists(std::filesystem::symlink_status(mPath, error))) return;
    const engine::FileRead read = engine::ReadRegularFile(mPath, kMaximumFileBytes);
    // Parsing with exceptions off turns bad text into a discarded value, and a failed read is
    // given the same value, so the object test below covers both.
    const nlohmann::json document =
        read.ok() ? nlohmann::json::parse(read.text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
    const auto saves = document.is_object() ? document.find(kSavesKey) : document.end();
    if (!document.is_object() || saves == document.end() || !saves->is_object()) {
        LocalGamesService::SetAside(mPath, "cloud saves");
        return;
    }
    for (const auto& item : saves->items()) {
        if (mSaves.size() >= kMaximumSaves) break;
        const nlohmann::json& entry = item.value();
        // Accepts two shapes: an entry with a "kept" part, or a version written directly as the
        // entry.
        std::optional<Version> kept = ReadVersion<Version>(entry.is_object() && entry.contains("kept") ? entry["kept"] : entry);
        if (!kept) {
            engine::Log::Warning("cloud saves: '", item.key(), "' is not a save; left out");
            continue;
        }
        Save save{std::move(*kept), std::nullopt};
        // An unreadable second version is dropped on its own; the kept one still loads.
        if (entry.contains("unmerged")) save.unmerged = ReadVersion<Version>(entry["unmerged"]);
        // Two versions under one number could never be told apart by a resolver.
        if (save.unmerged && save.unmerged->version == save.kept.version) save.unmerged.reset();
        mSaves.emplace(item.key(), std::move(save));
    }
}

bool LocalCloudSaves::Write(std::string& error) const {
    if (mPath.empty()) return true;
    nlohmann::ordered_json saves = nlohmann::ordered_json::object();
    for (const auto& [name, save] : mSaves) {
        nlohmann::ordered_json entry = {{"kept", {{"version", save.kept.version}, {"bytes", ToHex(save.kept.data)}}}};
        if (save.unmerged) entry["unmerged"] = {{"version", save.unmerged->version}, {"bytes", ToHex(save.unmerged->data)}};
        saves[name] = std::move(entry);
    }
    const nlohmann::ordered_json document = {{kSavesKey, std::move(saves)}};
    // Names come from the game, but a hostile file may have brought one that is not UTF-8.
    const std::string text = document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return engine::CreatePrivateDirectories(mPath.parent_path(), error) && engine::WriteAtomically(mPath, text, error);
}

// Answers from memory without reloading, so a commit by another copy of the game shows only after
// the next load.
bool LocalCloudSaves::InConflict(const std::string& name) const {
    const auto found = mSaves.find(name);
    return found != mSaves.end() && found->second.unmerged.has_value();
}

void LocalCloudSaves::OpenWithManualConflictResolution(const std::string& name, const Conflict& onConflict,
                                                      const Opened& onOpened) {
    Load();  // the file is the cloud: another copy of the game may have committed since
    auto found = mSaves.find(name);
    if (found == mSaves.end()) {
        // A new save, at version 0 and empty, made by its first commit.
        const bool room = !name.empty() && mSaves.size() < kMaximumSaves;
        // Nothing is added to the map here: opening a new name leaves no trace until it is
        // committed.
        if (onOpened) onOpened(room, SavedGame{name, 0});
        return;
    }
    if (Save& save = found->second; save.unmerged) {
        const SavedGame original{name, save.kept.version};
        const SavedGame unmerged{name, save.unmerged->version};
        ConflictResolver resolver;
        // Copies: the resolver may open or commit this save again.
        const Bytes originalData = save.kept.data;
        const Bytes unmergedData = save.unmerged->data;
        if (onConflict) onConflict(resolver, original, originalData, unmerged, unmergedData);
        // The callback may have reloaded the map, which invalidates found, so the entry is looked
        // up again. The choice counts only if both versions are still the ones the resolver was
        // shown.
        found = mSaves.find(name);
        const bool stillInConflict = found != mSaves.end() && found->second.unmerged &&
                                     found->second.kept.version == original.version &&
                                     found->second.unmerged->version == unmerged.version;
        if (!resolver.chosen() || !stillInConflict ||
            (*resolver.chosen() != original && *resolver.chosen() != unmerged)) {
            engine::Log::Warning("cloud saves: the conflict of '", name, "' was not resolved; the save stays closed");
            if (onOpened) onOpened(false, SavedGame{name, 0});
            return;
        }
        Save& conflicted = found->second;
        // The result gets a number above both sides: kept 5 and unmerged 7 become 8. A caller
        // still holding 5 or 7 then no longer matches, and its commit leads to a new conflict
        // instead of overwriting the choice.
        const std::uint64_t next = std::max(conflicted.kept.version, conflicted.unmerged->version) + 1;
        Version chosen = *resolver.chosen() == original ? conflicted.kept : *conflicted.unmerged;
        chosen.version = std::min(next, kMaximumVersion);
        const Save before = conflicted;
        conflicted = Save{std::move(chosen), std::nullopt};
        std::string error;
        if (!Write(error)) {
            conflicted = before;
            engine::Log::Error("cloud saves: the resolved '", name, "' could not be kept: ", error);
            if (onOpened) onOpened(false, SavedGame{name, 0});
            return;
        }
        engine::Log::Info("cloud saves: the conflict of '", name, "' was resolved");
    }
    if (onOpened) onOpened(true, SavedGame{name, found->second.kept.version});
}

void LocalCloudSaves::ReadBinaryData(const SavedGame& game, const Read& done) {
    Load();
    const auto found = mSaves.find(game.name);
    if (found == mSaves.end()) {
        if (done) done(game.version == 0 && !game.name.empty(), Bytes{});  // a new save holds nothing yet
        return;
    }
    // Bytes are given only for the exact kept version; an outdated handle gets false and no data.
    // The unmerged version cannot be read this way.
    const bool current = found->second.kept.version == game.version;
    if (done) done(current, current ? found->second.kept.data : Bytes{});
}

void LocalCloudSaves::CommitUpdate(const SavedGame& game, const Bytes& data, const Written& done) {
    Load();
    auto found = mSaves.find(game.name);
    // A name not in the map is accepted only at version 0, the number that opening gives to a new
    // save, so a handle to a save that has since gone is refused.
    if (found == mSaves.end() && game.version == 0 && !game.name.empty() && mSaves.size() < kMaximumSaves) {
        found = mSaves.emplace(game.name, Save{}).first;  // the first commit of a new save
    }
    if (found == mSaves.end() || data.size() > kMaximumSaveBytes) {
        if (done) done(false, game);
        return;
    }
    Save& save = found->second;
    const Save before = save;
    SavedGame written{game.name, 0};
    // The plain case needs a matching version and no conflict pending: a commit made from 3 while
    // 3 is kept is stored as 4.
    if (save.kept.version == game.version && !save.unmerged) {
        save.kept = Version{std::min(game.version + 1, kMaximumVersion), data};
        written.version = save.kept.version;
    } else {
        // Made from a version that is no longer the latest: both are kept for a resolver.
        const std::uint64_t latest = std::max(save.kept.version, save.unmerged ? save.unmerged->version : 0);
        // Numbered above what is stored, so that the two sides can be told apart: with 5 kept and
        // nothing unmerged, a commit made from 3 becomes unmerged 6.
        save.unmerged = Version{std::min(latest + 1, kMaximumVersion), data};
        written.version = save.unmerged->version;
        engine::Log::Info("cloud saves: '", game.name, "' was committed from an older version; it is now in conflict");
    }
    std::string error;
    if (!Write(error)) {
        save = before;
        engine::Log::Error("cloud saves: '", game.name, "' was not committed: ", error);
        if (done) done(false, game);
        return;
    }
    // The caller needs this new version for its next commit; the old one would be taken as
    // outdated.
    if (done) done(true, written);
}

}  // namespace game
