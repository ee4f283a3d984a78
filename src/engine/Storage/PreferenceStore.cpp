/*
 * Holds preferences in a map that is filled once from the file at opening and written back whole
 * by Save. Setters and deletions touch only the map, so they reach the disk with the next Save.
 * Load sorts entries by type and hands a file that is not a JSON object to SetAside. The store
 * opened from a path also registers itself as the one Get returns.
 */
#include "engine/Storage/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/Core/Log.h"

namespace engine {
namespace {

// Not an owner: it points at the store opened last from a path, and that store's destructor clears
// it.
PreferenceStore* sCurrent = nullptr;

// Writes all of text to the file and flushes it to the disk.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may accept fewer bytes than asked, so the loop advances by what was taken. A call
        // interrupted by a signal is simply repeated.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The result is kept in a variable so that the descriptor is closed even when the flush
    // failed.
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// An integer within int's range. Unsigned values are checked as unsigned:
// read as long long, 18446744073709551615 would pass as -1.
bool FitsInInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    // The parser stores non-negative integers as unsigned, so from a file only negative ones get
    // past this line. Fractions such as 1.5 stop here.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

// A rename is recorded in the directory, which needs its own flush to survive a power cut. Failure
// is not reported: by then the new file is already in place under its name.
void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path path) : mPath(std::move(path)) {
    Load();
    sCurrent = this;
    mRegistered = true;
}

PreferenceStore::~PreferenceStore() {
    // If another store has been opened since, it stays current. A store without a file never
    // registered and leaves the pointer alone.
    if (mRegistered && sCurrent == this) sCurrent = nullptr;
}

PreferenceStore& PreferenceStore::Get() {
    if (sCurrent != nullptr) return *sCurrent;
    // Lives until the program ends. Values set in it are not carried over to a store opened later.
    static PreferenceStore inMemory;
    return inMemory;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = mValues.find(key);
    if (found == mValues.end()) return defaultValue;
    // A value of the other type counts as missing here and gives the default, although HasKey
    // still answers true.
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = mValues.find(key);
    if (found == mValues.end()) return defaultValue;
    if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
    return defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const { return mValues.contains(key); }

void PreferenceStore::SetInt(const std::string& key, int value) { mValues[key] = value; }

void PreferenceStore::SetString(const std::string& key, const std::string& value) { mValues[key] = value; }

void PreferenceStore::DeleteKey(const std::string& key) { mValues.erase(key); }

void PreferenceStore::DeleteAll() { mValues.clear(); }

bool PreferenceStore::Save() {
    // Without a file there is nothing to write, which counts as success.
    if (mPath.empty()) return true;
    // The ordered variant keeps insertion order, here the map's sorted key order, so equal
    // contents give an identical file.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : mValues) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else {
            document[key] = std::get<std::string>(value);
        }
    }
    std::error_code error;
    const std::filesystem::path directory = mPath.parent_path();
    // The error is not checked at this point: if the directory could not be made, opening the
    // temporary file fails and is reported below.
    if (!directory.empty()) std::filesystem::create_directories(directory, error);
    std::filesystem::path temporary = mPath;
    // Appending to the full path, as in "prefs.json" to "prefs.json.tmp", keeps the temporary file
    // in the same directory, so that the rename can replace the old file in one step.
    temporary += ".tmp";
    if (!WriteDurably(temporary, document.dump(2) + "\n")) {
        Log::Error("could not write the preference store '", temporary.string(), "': ", std::strerror(errno));
        return false;
    }
    if (mCrashBeforeRename) return false;
    // Must come after the flush in WriteDurably; otherwise a power cut could leave the final name
    // on incomplete data.
    std::filesystem::rename(temporary, mPath, error);
    if (error) {
        Log::Error("could not replace the preference store '", mPath.string(), "': ", error.message());
        return false;
    }
    SyncDirectory(directory.empty() ? std::filesystem::path(".") : directory);
    return true;
}

void PreferenceStore::Load() {
    mValues.clear();
    std::error_code error;
    // No file yet, as on a first run, means an empty store and no message.
    if (!std::filesystem::exists(mPath, error)) return;
    std::ifstream file(mPath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // The file stream is tested, not the text stream: copying an empty file sets the failure flag
    // on text. Such a file goes on to the parser, is rejected there and set aside.
    if (!file) {
        Log::Error("could not read the preference store '", mPath.string(), "'");
        return;
    }
    // With exceptions off, malformed input comes back as a discarded value, tested next.
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        SetAside("it is not a JSON object");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // The range check must precede get<int>, which would convert 3000000000 without complaint.
        // An entry that fits neither type is skipped, and the others still load.
        if (FitsInInt(value)) {
            mValues[key] = value.get<int>();
        } else if (value.is_string()) {
            mValues[key] = value.get<std::string>();
        } else {
            Log::Warning("preference '", key, "' is neither an int nor a string; ignored");
        }
    }
}

void PreferenceStore::SetAside(const std::string& reason) {
    std::filesystem::path target;
    // Takes the first free number, so earlier damaged files are kept: if ".damaged-1" exists, this
    // one becomes ".damaged-2".
    for (int n = 1;; ++n) {
        target = mPath;
        target += ".damaged-" + std::to_string(n);
        std::error_code error;
        if (!std::filesystem::exists(target, error)) break;
    }
    std::error_code error;
    std::filesystem::rename(mPath, target, error);
    if (error) {
        Log::Error("the preference store '", mPath.string(), "' is damaged (", reason,
                   ") and could not be set aside: ", error.message());
        return;
    }
    // Set only once the move has succeeded, so setAsidePath never names a file that was not moved.
    mSetAside = target;
    Log::Error("the preference store '", mPath.string(), "' is damaged (", reason, "); it was moved to '",
               target.string(), "' and the game starts with an empty store");
}

}  // namespace engine
